/*
 * Drives a receiver item through simulated touches and checks what the player would notice:
 * whether a message box is pending and how often the receiver reported a touch. The fixture builds
 * one lock straight ahead of the camera and counts its Touched events. Every gesture is followed
 * by Step, and the tests wait between taps because the receiver ignores a tap that comes too soon
 * after a message closes. The last test skips gestures and asks the receiver directly which kinds
 * of pick it answers.
 */
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"

#include <gtest/gtest.h>

#include "game/frontend/GameOptions.h"
#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

class PuzzleItemReceiveInventoryTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    Define("Lock", PuzzleItem::kActive);
    MakeGame();
    lock_ = MakeReceiver("Lock", {0, 0, 5}, {"Key"});
    lock_->Touched.Add([this](engine::Object*, const engine::EventArgs&) { ++touched_; });
    Step(30);  // past the first 0.4 s, in which a message counts as just closed
  }

  // The receiver beneath everything else: a touch that the lock passes on is counted here.
  TouchInterface* CameraReceiver() const { return driver_->GetComponent<TouchInterface>(); }

  PuzzleItemReceiveInventory* lock_ = nullptr;
  int touched_ = 0;
};

TEST_F(PuzzleItemReceiveInventoryTest, ATapShowsTheMessageOnlyWhenOneIsSetAndAllowed) {
  struct Case {
    const char* what;
    const char* message;
    bool hints_on;
    bool disable_when_hints_off;
    float slide;  // screen pixels the finger moves before lifting
    bool shown;
    int touched;
  };
  const Case cases[] = {
      {"a message", "LOCK_HINT", true, true, 0, true, 1},
      {"hints off", "LOCK_HINT", false, true, 0, false, 1},
      {"hints off, but the message does not care", "LOCK_HINT", false, false, 0, true, 1},
      {"a swipe is the camera's", "LOCK_HINT", true, true, 120, false, 1},
      {"no message: not picked, what lies behind gets the touch", "", true, true, 0, false, 0},
  };
  // All cases share one lock and one box, so each sets every option again and a shown message has
  // to be gone before the next case begins.
  for (const Case& c : cases) {
    lock_->SetMessage(c.message);
    lock_->SetDisableMessageWhenHintsOff(c.disable_when_hints_off);
    slots_->MutableCurrentOptions()->hints_enabled = c.hints_on;
    touched_ = 0;
    engine::Vector2 at = ScreenOf({0, 0, 5});
    Touches().TouchDown(0, at);
    Step();
    if (c.slide > 0) {
      // The finger travels in two moves, so a slide of 120 is seen at 60 and then at 120 pixels
      // before it lifts.
      for (float part : {0.5f, 1.0f}) {
        Touches().TouchMove(0, at + engine::Vector2(c.slide * part, 0));
        Step();
      }
    }
    Touches().TouchUp(0);
    Step();
    EXPECT_EQ(box_->IsPending(), c.shown) << c.what;
    EXPECT_EQ(touched_, c.touched) << c.what;
    if (c.shown) {
      EXPECT_EQ(box_->MessageKey(), "LOCK_HINT");
      Step(60);
      Tap({3, 3, 5});  // closes it
      // Fatal on purpose: a box left open would take the next case's touch and make its result
      // meaningless.
      ASSERT_FALSE(box_->IsPending()) << c.what;
      Step(30);
    }
  }
  // Listening to locked touches makes it pickable: it reports the touch and passes it on.
  lock_->LockedTouch.Add([](engine::Object*, const engine::EventArgs&) {});
  touched_ = 0;
  Touches().TouchDown(0, ScreenOf({0, 0, 5}));
  Step(2);
  Touches().TouchMove(0, ScreenOf({0, 0, 5}) + engine::Vector2(1, 0));
  Step();
  EXPECT_EQ(touched_, 1);
  // Both counts are 1 for the same finger, which shows that reporting the touch did not consume
  // it.
  EXPECT_EQ(CameraReceiver()->TouchCount(), 1);
  Touches().TouchUp(0);
  Step();
}

TEST_F(PuzzleItemReceiveInventoryTest, TheTapThatClosesTheMessageDoesNotReopenIt) {
  lock_->SetMessage("LOCK_HINT");
  Tap({0, 0, 5});
  // Without an open box the next tap would open one instead of closing it, so the test stops here.
  ASSERT_TRUE(box_->IsPending());
  Step(60);
  Tap({0, 0, 5});  // closes the box; the touch goes on to the game
  EXPECT_FALSE(box_->IsPending());
  Tap({0, 0, 5});  // within 0.4 s: the receiver is not picked
  EXPECT_FALSE(box_->IsPending());
  Step(30);
  Tap({0, 0, 5});
  EXPECT_TRUE(box_->IsPending());
}

TEST_F(PuzzleItemReceiveInventoryTest, TheDropPicksFindItEvenWithoutAMessage) {
  engine::Ray ray =
      camera_->ScreenPointToRay(engine::Vector3(ScreenOf({0, 0, 5}).x, ScreenOf({0, 0, 5}).y, 0));
  EXPECT_FALSE(lock_->CanBeTouched(ray, CindralController::kPickClaim));
  EXPECT_TRUE(lock_->CanBeTouched(ray, PuzzleItemReceiveInventory::kPickDrop));
  EXPECT_TRUE(lock_->CanBeTouched(ray, PuzzleItemReceiveInventory::kPickDropFeedback));
  // An empty listener is enough: the same ray and the same kind of pick were refused a few lines
  // above.
  lock_->LockedTouch.Add([](engine::Object*, const engine::EventArgs&) {});
  EXPECT_TRUE(lock_->CanBeTouched(ray, CindralController::kPickClaim));
}

}  // namespace
}  // namespace cindral
