// The slider carrier: sliders pushed away from its centre ride on the turning part, those at
// the centre stay behind; the button and the sliders take turns; the limit events; the solve on
// the targets and a solved carrier restored through the save system.
#include "game/puzzles/families/PuzzleItemSliderCarrier.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The carrier stands at (0, 0, 5) under a base that never turns; its rotate button turns it a
// quarter turn about up per press. Slider Out starts 0.3 right of the centre, slider In exactly
// 0.25 left of it; both slide along x.
class SliderCarrierTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeRig();
  }
  void MakeRig() {
    for (const char* name : {"Carrier", "Button", "Out", "In"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    base_ = GameObject::CreateIn(game_scene_, "Base")->GetTransform();
    carrier_ = MakeItem<PuzzleItemSliderCarrier>("Carrier", {0, 0, 5});
    carrier_->GetComponent<engine::BoxCollider>()->SetSize({0.01f, 0.01f, 0.01f});
    carrier_->GetTransform()->SetParent(base_, true);
    button_ = MakeItem<PuzzleItemRotateButton>("Button", {3, -2, 8});
    button_->SetTarget(carrier_->GetTransform());
    button_->SetRotationAxis(Vector3::Up());
    button_->SetStepAngle(90);
    button_->SetStepTime(0.5f);
    out_ = MakeSlider("Out", {0.3f, 0, 5});
    in_ = MakeSlider("In", {-0.25f, 0, 5});
    carrier_->SetRotateButton(button_);
    carrier_->SetSliders({out_, in_});
    carrier_->SetClip(&clip_);
    // Targets far off, so the carrier is not solved unless a test asks.
    carrier_->SetTargets({Target("Far", {9, 9, 9}, Quaternion::Identity())});
  }
  PuzzleItemCollidingSlider* MakeSlider(const char* name, const Vector3& at) {
    auto* slider = MakeItem<PuzzleItemCollidingSlider>(name, at);
    slider->GetComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    slider->GetTransform()->SetParent(base_, true);
    slider->SetAxis({1, 0, 0});
    slider->SetLength(1.0f);
    slider->SetAutoMoving(true, 0.5f);  // the carrier stops it
    return slider;
  }
  Transform* Target(const char* name, const Vector3& at, const Quaternion& rotation) {
    Transform* t = GameObject::CreateIn(game_scene_, name)->GetTransform();
    t->SetPosition(at);
    t->SetRotation(rotation);
    return t;
  }
  void Turn() {
    button_->TurnForward(nullptr, {});
    Step();
    ASSERT_TRUE(button_->IsMoving());
    StepUntil([&] { return !button_->IsMoving(); }, 120);
    Step();
  }

  Transform* base_ = nullptr;
  PuzzleItemSliderCarrier* carrier_ = nullptr;
  PuzzleItemRotateButton* button_ = nullptr;
  PuzzleItemCollidingSlider* out_ = nullptr;
  PuzzleItemCollidingSlider* in_ = nullptr;
  engine::AudioClip clip_{"Clunk", 2.0f};
};

TEST_F(SliderCarrierTest, ASliderBeyondAQuarterUnitRidesOnTheCarrierAndOneAtItStaysBehind) {
  Step(2);
  EXPECT_FALSE(out_->IsForcedAutoMove());
  // 0.3 from the centre: carried, its slide turned round; exactly 0.25: near, left on the base.
  EXPECT_TRUE(carrier_->IsAway(0));
  EXPECT_FALSE(carrier_->IsAway(1));
  EXPECT_EQ(out_->GetTransform()->Parent(), carrier_->GetTransform());
  EXPECT_EQ(in_->GetTransform()->Parent(), base_);
  EXPECT_NEAR((out_->SlideAxis() - Vector3(-1, 0, 0)).Magnitude(), 0.0f, 1e-5f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "In is back at the centre"));

  // A quarter turn carries Out round the centre and leaves In where it was.
  Turn();
  EXPECT_NEAR((out_->GetTransform()->Position() - Vector3(0, 0, 4.7f)).Magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR((in_->GetTransform()->Position() - Vector3(-0.25f, 0, 5)).Magnitude(), 0.0f, 1e-5f);
}

TEST_F(SliderCarrierTest, TheButtonWaitsForStillSlidersAndTheSlidersForTheButton) {
  Step(2);
  EXPECT_EQ(button_->GetState(), PuzzleItem::kActive);
  // A finger on a slider takes the button away.
  Touches().TouchDown(0, ScreenOf(in_->GetTransform()->Position()));
  Step(2);
  ASSERT_TRUE(in_->IsTouched());
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled);
  Touches().TouchUp(0);
  Step(2);
  EXPECT_EQ(button_->GetState(), PuzzleItem::kActive);
  // While the part turns the sliders cannot be moved.
  button_->TurnForward(nullptr, {});
  Step(2);
  EXPECT_EQ(out_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(in_->GetState(), PuzzleItem::kDisabled);
  StepUntil([&] { return !button_->IsMoving(); }, 120);
  Step();
  EXPECT_EQ(out_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(in_->GetState(), PuzzleItem::kActive);
}

TEST_F(SliderCarrierTest, TheLimitEventsSetTheAwayFlagAndClunkWhenLeftBehind) {
  Step(2);
  struct Row {
    const char* what;
    int slider;  // 0 carried, 1 on the base
    int event;   // 0 upper hit, 1 lower hit, 2 upper released
    bool away_after;
    int clunks;
  };
  const Row rows[] = {
      {"upper hit, carried", 0, 0, true, 0},      {"upper hit, on the base", 1, 0, false, 0},
      {"lower hit, carried", 0, 1, false, 1},     {"lower hit, on the base", 1, 1, true, 0},
      {"upper released, carried", 0, 2, true, 0}, {"upper released, on the base", 1, 2, true, 1},
  };
  for (const Row& row : rows) {
    PuzzleItemCollidingSlider* slider = row.slider == 0 ? out_ : in_;
    int before = ClipPlays(clip_);
    if (row.event == 0) slider->UpperLimitHit.Invoke(slider);
    if (row.event == 1) slider->LowerLimitHit.Invoke(slider);
    if (row.event == 2) slider->UpperLimitReleased.Invoke(slider);
    if (row.event != 2) {
      EXPECT_EQ(carrier_->IsAway(static_cast<size_t>(row.slider)), row.away_after) << row.what;
    }
    EXPECT_EQ(ClipPlays(clip_) - before, row.clunks) << row.what;
  }
}

TEST_F(SliderCarrierTest, SolvedOnTheTargetsAndASavedSolvedCarrierPutsItsSlidersThere) {
  Transform* out_target = Target("OutTarget", {0, 0, 4.7f}, Quaternion::Euler(0, 90, 0));
  Transform* in_target = Target("InTarget", {-0.25f, 0, 5}, Quaternion::Identity());
  carrier_->SetTargets({out_target, in_target});
  Step(2);
  EXPECT_FALSE(carrier_->IsSolved());
  Turn();
  EXPECT_TRUE(carrier_->IsSolved());
  EXPECT_FALSE(carrier_->Enabled());

  std::string saved = SavedGameScene();
  Restart();
  MakeRig();
  carrier_->SetTargets({Target("OutTarget", {0, 0, 4.7f}, Quaternion::Euler(0, 90, 0)),
                        Target("InTarget", {-0.25f, 0, 5}, Quaternion::Identity())});
  Step();  // a slot loaded into the running scene
  LoadGameScene(saved);
  Step();
  EXPECT_TRUE(carrier_->IsSolved());
  EXPECT_NEAR((out_->GetTransform()->Position() - Vector3(0, 0, 4.7f)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternion(out_->GetTransform()->Rotation(),
                                              Quaternion::Euler(0, 90, 0), 1e-4f));
}

}  // namespace
}  // namespace cindral
