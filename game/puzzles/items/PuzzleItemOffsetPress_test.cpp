// The offset press: standing out while active, at rest when disabled, pressed by a touch.
#include "game/puzzles/items/PuzzleItemOffsetPress.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

class OffsetPressTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    press_ = MakeItem<PuzzleItemOffsetPress>("Item", {1, 0, 5});
    // Turned a quarter about y: the local offset along x points along world -z.
    press_->GetTransform()->SetLocalRotation(engine::Quaternion::AngleAxis(90, Vector3::Up()));
    press_->SetOffset({0.4f, 0, 0}, 0.5f);
    press_->Pressed.Add([this](engine::Object*, const engine::EventArgs&) { ++pressed_; });
    Step();
  }
  Vector3 At() const { return press_->GetTransform()->LocalPosition(); }

  PuzzleItemOffsetPress* press_ = nullptr;
  int pressed_ = 0;
};

// Applying the state twice while active must not push the part out twice.
TEST_F(OffsetPressTest, ActiveItStandsOutFromRestOnceHoweverOftenTheStateIsApplied) {
  Vector3 rest = press_->RestPosition();
  Vector3 out = rest - (press_->GetTransform()->LocalRotation() * Vector3(0.4f, 0, 0)) * 0.5f;
  press_->ApplyState();
  press_->ApplyState();
  EXPECT_LT((At() - out).Magnitude(), 1e-5f);
  press_->SetState(PuzzleItem::kLocked);
  EXPECT_LT((At() - out).Magnitude(), 1e-5f);  // locked: left where it is
  press_->SetState(PuzzleItem::kDisabled);
  EXPECT_LT((At() - rest).Magnitude(), 1e-5f);
  press_->SetState(PuzzleItem::kActive);
  EXPECT_LT((At() - out).Magnitude(), 1e-5f);
}

TEST_F(OffsetPressTest, ATouchPressesItOnceActiveAndTheSolveSurvivesASave) {
  press_->SetState(PuzzleItem::kLocked);
  Tap(press_->GetTransform()->Position());
  EXPECT_EQ(pressed_, 0);
  press_->SetState(PuzzleItem::kActive);
  Tap(press_->GetTransform()->Position());
  EXPECT_EQ(pressed_, 1);
  EXPECT_TRUE(press_->IsSolved());
  std::string saved = SavedGameScene();
  press_->Unsolve();
  LoadGameScene(saved);
  EXPECT_TRUE(press_->IsSolved());
}

}  // namespace
}  // namespace cindral
