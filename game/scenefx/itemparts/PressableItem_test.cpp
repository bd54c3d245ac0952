// The pressable item: sinking under a real finger and springing back, the clicks and the
// callback, two presses without a release, and an empty axis.
#include "game/scenefx/itemparts/PressableItem.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

const Vector3 kAt{0, 0, 5};

// One active item under test, with both clips and a callback that counts presses. The depth is
// left at its default of 0.5.
class PressableItemTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Plunger", PuzzleItem::kActive);
    MakeGameScene();
    item_ = MakeItem<PressableItem>("Plunger", kAt);
    // Turned a quarter about y: the local +z press axis points along world +x.
    item_->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // A single press should therefore move the item from (0, 0, 5) to (0.5, 0, 5).
    item_->SetPressAxis({0, 0, 1});
    item_->SetPressClip(&press_);
    item_->SetReleaseClip(&release_);
    item_->SetPressed([this] { ++presses_; });
    Step();
  }

  // Covers the press clip only, which is played at a position through the 3D sources. The release
  // clip is played without a position and is checked through ClipPlays.
  int PressClicks() const {
    int n = 0;
    for (engine::AudioSource* source : GameUtils::Sources3D())
      if (source->Clip() == &press_ && source->IsPlaying()) ++n;
    return n;
  }
  Vector3 Where() const { return item_->GetTransform()->Position(); }

  engine::AudioClip press_{"Click", 10.0f};
  engine::AudioClip release_{"Clack", 10.0f};
  PressableItem* item_ = nullptr;
  int presses_ = 0;
};

// The second round shows that nothing is left over from the first: the item sinks from the same
// rest position, and each counter has grown by exactly one.
TEST_F(PressableItemTest, AFingerSinksItAndLiftingPutsItBackTwiceOver) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Touches().TouchDown(0, ScreenOf(kAt));
    Step(3);
    EXPECT_TRUE(item_->IsPressed());
    // The small tolerance absorbs the rounding of the quarter turn.
    EXPECT_NEAR((Where() - Vector3(0.5f, 0, 5)).Magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(presses_, round);
    // In round two this expects 2, so the click of round one must still be playing.
    EXPECT_EQ(PressClicks(), round);
    Touches().TouchUp(0);
    Step(2);
    EXPECT_FALSE(item_->IsPressed());
    EXPECT_NEAR((Where() - kAt).Magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(ClipPlays(release_), round);
  }
}

// Each press starts from the current position, so x goes 0, 0.5, 1.0, and the single release goes
// straight back to the recorded rest position.
TEST_F(PressableItemTest, TwoPressesWithoutAReleaseSinkTwiceAndOneReleaseRestores) {
  item_->Press();
  item_->Press();
  EXPECT_NEAR((Where() - Vector3(1.0f, 0, 5)).Magnitude(), 0.0f, 1e-5f);
  EXPECT_EQ(presses_, 2);
  item_->Release();
  EXPECT_NEAR((Where() - kAt).Magnitude(), 0.0f, 1e-5f);
}

// A zero axis gives a zero offset, so the position can be compared exactly. The first press also
// runs with no callback set, which Press has to skip.
TEST_F(PressableItemTest, AnEmptyAxisStaysPutButStillClicksAndCallsBack) {
  item_->SetPressAxis(Vector3::Zero());
  item_->SetPressed(nullptr);
  item_->Press();
  EXPECT_EQ(Where(), kAt);
  EXPECT_EQ(PressClicks(), 1);
  item_->SetPressed([this] { ++presses_; });
  item_->Press();
  // Two presses but a count of 1: only the second had a callback.
  EXPECT_EQ(presses_, 1);
  EXPECT_TRUE(item_->IsPressed());
}

}  // namespace
}  // namespace cindral
