// The touch message: the gestures that show it or hand the drag to the camera, the hint gate,
// the second finger, the pause after a dismissal and the solve on the first message.
#include "game/puzzles/framework/PuzzleItemNoInteractionMessage.h"

#include <gtest/gtest.h>

#include "game/frontend/GameOptions.h"
#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

using engine::Vector2;

class PuzzleItemNoInteractionMessageTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    Define("Plaque", PuzzleItem::kActive);
    MakeGame();
    plaque_ = MakeItem<PuzzleItemNoInteractionMessage>("Plaque", {0, 0, 5});
    plaque_->SetMessageText("PLAQUE_TEXT");
    desk_->PuzzleObjects().emplace_back(plaque_->GetTransform());
    Step(40);  // past the pause that follows the start
  }
  TouchInterface* CameraReceiver() const { return driver_->GetComponent<TouchInterface>(); }
  // Closes a shown box with a tap beside the plaque, and waits out the pause after it.
  void Dismiss(float pause_frames = 40) {
    Step(60);
    Tap({3, 3, 5});
    ASSERT_FALSE(box_->IsPending());
    Step(static_cast<int>(pause_frames));
  }

  PuzzleItemNoInteractionMessage* plaque_ = nullptr;
};

TEST_F(PuzzleItemNoInteractionMessageTest, TheGestureAndTheHintGateDecideWhetherItShows) {
  enum Gesture { kTap, kDrag, kSecondFinger };
  struct Case {
    const char* what;
    bool require_no_move;
    bool disable_when_hints_off;
    bool hints_on;
    Gesture gesture;
    bool shown_at_down;
    bool shown;
    bool camera_took_it;
  };
  const Case cases[] = {
      {"plain: shown as the finger lands", false, false, true, kTap, true, true, false},
      {"plain: a drag still shows it", false, false, true, kDrag, true, true, false},
      {"still tap: shown on release", true, false, true, kTap, false, true, false},
      {"still tap: a drag is the camera's", true, false, true, kDrag, false, false, true},
      {"still tap: two fingers at release", true, false, true, kSecondFinger, false, false, false},
      {"hints off silence it", false, true, false, kTap, false, false, false},
      {"hints off silence the still tap", true, true, false, kTap, false, false, false},
      {"hints off do not matter unasked", true, false, false, kTap, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plaque_->SetRequireNoMove(c.require_no_move);
    plaque_->SetDisableWhenHintsOff(c.disable_when_hints_off);
    slots_->MutableCurrentOptions()->hints_enabled = c.hints_on;
    plaque_->Unsolve();
    const Vector2 at = ScreenOf({0, 0, 5});
    Touches().TouchDown(0, at);
    Step(2);
    EXPECT_EQ(box_->IsPending(), c.shown_at_down);
    bool camera_took_it = false;
    if (c.gesture == kDrag) {
      for (float x : {40.0f, 80.0f, 120.0f}) {  // past 3 % of the 2048-pixel width
        Touches().TouchMove(0, at + Vector2(x, 0));
        Step();
      }
      camera_took_it = CameraReceiver()->TouchCount() == 1;
    } else if (c.gesture == kSecondFinger) {
      Touches().TouchDown(1, Vector2(1800, 1400));
      Step();
    }
    Touches().TouchUp(0);
    Step();
    if (c.gesture == kSecondFinger) {
      Touches().TouchUp(1);
      Step();
    }
    EXPECT_EQ(box_->IsPending(), c.shown);
    EXPECT_EQ(plaque_->IsSolved(), c.shown) << "the message solves it";
    EXPECT_EQ(camera_took_it, c.camera_took_it);
    if (box_->IsPending()) {
      EXPECT_EQ(box_->MessageKey(), "PLAQUE_TEXT");
      Dismiss();
    }
  }
}

TEST_F(PuzzleItemNoInteractionMessageTest, ATouchSoonAfterADismissalIsIgnored) {
  Tap({0, 0, 5});
  ASSERT_TRUE(box_->IsPending());
  Dismiss(/*pause_frames=*/10);  // a sixth of a second after closing it
  Tap({0, 0, 5});
  EXPECT_FALSE(box_->IsPending());
  Step(30);
  Tap({0, 0, 5});
  EXPECT_TRUE(box_->IsPending());
}

}  // namespace
}  // namespace cindral
