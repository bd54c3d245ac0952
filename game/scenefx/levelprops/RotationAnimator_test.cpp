// The looping gesture hint: its phases, its visibility keys, its running flag around the start,
// and the saved type key.
#include "game/scenefx/levelprops/RotationAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/nodes/VisibilityController.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

constexpr float kDt = 1.0f / 64.0f;  // exact, so that phases end on known frames

class RotationAnimatorTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Area");
  }

  RotationAnimator* Make(const std::string& name, int mode, float hold, float gap) {
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, name);
    visibility_ = object->AddComponent<VisibilityController>();
    auto* animator = object->AddComponent<RotationAnimator>();
    animator->SetMode(mode);
    animator->SetHoldTime(hold);
    animator->SetGapTime(gap);
    animator->SetSpeed(4.0f);  // a loop of 16 frames
    return animator;
  }

  bool HiddenByType() const { return !visibility_->IsVisibleForSource(typeid(RotationAnimator)); }
  bool HiddenByGap(const RotationAnimator* a) const {
    return !visibility_->IsVisibleForKey(a->GapKey());
  }

  engine::Scene* scene_ = nullptr;
  VisibilityController* visibility_ = nullptr;
};

TEST_F(RotationAnimatorTest, StartsStoppedAndHiddenAndASameValueChangesNothing) {
  RotationAnimator* a = Make("Hint", RotationAnimator::kSpin, 0.0f, 0.25f);
  Step(1, kDt);
  EXPECT_FALSE(a->IsRunning());
  EXPECT_FALSE(a->Enabled());
  EXPECT_TRUE(HiddenByType());

  a->SetRunning(true);
  EXPECT_TRUE(a->Enabled());
  EXPECT_TRUE(visibility_->IsVisible());
  Step(4, kDt);
  float t = a->Progress();
  a->SetRunning(true);  // no re-show, no reset
  EXPECT_EQ(a->Progress(), t);
  a->SetRunning(false);
  EXPECT_TRUE(HiddenByType());
  Step(4, kDt);
  EXPECT_EQ(a->Progress(), t) << "a stopped animator freezes";
  a->SetRunning(false);
  a->SetRunning(true);
  Step(1, kDt);
  EXPECT_GT(a->Progress(), t) << "and resumes where it was";
}

TEST_F(RotationAnimatorTest, RunningBeforeItsStartHoldsThroughTheStart) {
  RotationAnimator* a = Make("Early", RotationAnimator::kBlink, 0.0f, 0.25f);
  a->SetRunning(true);
  Step(1, kDt);
  EXPECT_TRUE(a->IsRunning());
  EXPECT_TRUE(a->Enabled());
  EXPECT_FALSE(HiddenByType());
  Step(3, kDt);
  EXPECT_GT(a->Progress(), 0.0f);
  // Stopped and run again as a graph does later: the object shows again.
  a->SetRunning(false);
  a->SetRunning(true);
  EXPECT_TRUE(visibility_->IsVisible());
}

TEST_F(RotationAnimatorTest, PhasesFollowTheHoldAndGapTimes) {
  struct Case {
    const char* what;
    float hold;
    float gap;
    int hidden_frames;  // frames hidden per loop of 16 moving frames
  };
  const Case cases[] = {
      {"no hold, no gap: never hidden", 0.0f, 0.0f, 0},
      {"a gap of 0.125 s", 0.0f, 0.125f, 8},
      {"a hold and no gap: a gap of one frame", 0.125f, 0.0f, 1},
      {"a hold and a gap", 0.125f, 0.125f, 8},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RotationAnimator* a = Make("Hint" + std::to_string(n++), RotationAnimator::kSpin, c.hold, c.gap);
    a->SetRunning(true);
    Step(1, kDt);  // the start frame also makes the first step
    int hidden = 0;
    int loop_frames = 16 + static_cast<int>(c.hold * 64.0f) + c.hidden_frames;
    for (int i = 0; i < 2 * loop_frames; ++i) {
      Step(1, kDt);
      if (!visibility_->IsVisible()) ++hidden;
    }
    EXPECT_EQ(hidden, 2 * c.hidden_frames);
    a->SetRunning(false);
  }
}

TEST_F(RotationAnimatorTest, StoppedInTheGapItStaysHiddenUntilTheGapEnds) {
  RotationAnimator* a = Make("Hint", RotationAnimator::kSwing, 0.0f, 0.25f);
  a->SetRunning(true);
  Step(1, kDt);
  ASSERT_TRUE(StepUntil([&] { return a->GetPhase() == RotationAnimator::kGap; }, 40, kDt));
  a->SetRunning(false);
  EXPECT_TRUE(HiddenByGap(a));
  a->SetRunning(true);
  EXPECT_FALSE(visibility_->IsVisible()) << "the gap key still hides it";
  ASSERT_TRUE(StepUntil([&] { return a->GetPhase() == RotationAnimator::kMoving; }, 40, kDt));
  EXPECT_TRUE(visibility_->IsVisible());
}

TEST_F(RotationAnimatorTest, PosesTurnSlideAlongTheOwnAxisAndSwing) {
  // A quarter loop of each mode, on an object turned 90 degrees about y.
  const engine::Quaternion turned = engine::Quaternion::AngleAxis(90.0f, {0, 1, 0});
  struct Case {
    int mode;
    engine::Vector3 position;  // after a quarter loop
    float angle;               // from the start rotation, degrees
  };
  const Case cases[] = {
      {RotationAnimator::kSpin, {0, 0, 0}, 90.0f},
      {RotationAnimator::kSlide, {0, 0, -0.125f}, 0.0f},  // local x of the turned object
      {RotationAnimator::kBlink, {0, 0, 0}, 0.0f},
      {RotationAnimator::kSwing, {0, 0, 0}, 5.0f},
      {7, {0, 0, 0}, 0.0f},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    RotationAnimator* a = Make("Pose" + std::to_string(n++), c.mode, 0.0f, 0.25f);
    a->SetAxis({1, 0, 0});
    engine::Transform* transform = a->GetTransform();
    transform->SetLocalRotation(turned);
    a->SetRunning(true);
    Step(4, kDt);  // t = 0.25
    const engine::Vector3 p = transform->LocalPosition();
    EXPECT_NEAR(p.x, c.position.x, 1e-4f);
    EXPECT_NEAR(p.z, c.position.z, 1e-4f);
    EXPECT_NEAR(engine::Quaternion::Angle(turned, transform->LocalRotation()), c.angle, 1e-2f);
    a->SetRunning(false);
  }
}

TEST_F(RotationAnimatorTest, TheTypeKeyIsSavedAndTheGapKeyIsNot) {
  RotationAnimator* a = Make("Hint", RotationAnimator::kSpin, 0.0f, 0.25f);
  a->SetRunning(true);
  Step(1, kDt);
  ASSERT_TRUE(StepUntil([&] { return a->GetPhase() == RotationAnimator::kGap; }, 40, kDt));
  a->SetRunning(false);  // stopped in the gap: both keys hide it
  std::string xml = CaptureSceneXml(scene_);
  EXPECT_EQ(xml.find(a->GapKey()), std::string::npos) << xml;

  RestartWorld();
  scene_ = MakeSaveScene("Area");
  RotationAnimator* again = Make("Hint", RotationAnimator::kSpin, 0.0f, 0.25f);
  again->SetRunning(true);
  Step(1, kDt);
  ASSERT_TRUE(visibility_->IsVisible());
  ApplySceneXml(scene_, xml);
  EXPECT_TRUE(HiddenByType());
  EXPECT_FALSE(HiddenByGap(again));
}

// Its running flag is not saved, its type key is: a load that shows it under the key (it ran
// when saved) sets it running again, one that hides it stops it; shown but frozen, or hidden
// but stepping, it would not be what was saved (the tutorial's step after a load, which stops
// a marker, would then leave it standing in view).
TEST_F(RotationAnimatorTest, ALoadRunsOrStopsItAsItWasSaved) {
  for (bool ran : {true, false}) {
    SCOPED_TRACE(ran ? "running when saved" : "stopped when saved");
    RotationAnimator* a = Make("Hint", RotationAnimator::kSpin, 0.0f, 0.25f);
    a->SetRunning(ran);
    Step(1, kDt);
    std::string xml = CaptureSceneXml(scene_);

    RestartWorld();
    scene_ = MakeSaveScene("Area");
    RotationAnimator* again = Make("Hint", RotationAnimator::kSpin, 0.0f, 0.25f);
    again->SetRunning(!ran);
    Step(1, kDt);
    ApplySceneXml(scene_, xml);
    EXPECT_EQ(again->IsRunning(), ran);
    EXPECT_EQ(again->Enabled(), ran);
    EXPECT_EQ(HiddenByType(), !ran);
    float t = again->Progress();
    Step(2, kDt);
    EXPECT_EQ(again->Progress() != t, ran);
    // The step after the load that stops it hides it.
    again->SetRunning(false);
    EXPECT_TRUE(HiddenByType());
    RestartWorld();
    scene_ = MakeSaveScene("Area");
  }
}

// Its keys are known once its type is registered, before any animator wakes: a save in a
// process where none has woken yet lists the type key among the keys shown, as one where
// some has.
TEST(RotationAnimatorKeyTest, ItsKeysAreKnownOnceItsTypeIsRegistered) {
  engine::TypeRegistry::Global().Register<RotationAnimator>("RotationAnimator");
  EXPECT_TRUE(VisibilityController::IsKnownKey("RotationAnimator"));
  EXPECT_TRUE(VisibilityController::IsSavableKey("RotationAnimator"));
  EXPECT_TRUE(VisibilityController::IsKnownKey(RotationAnimator::kDefaultGapKey));
  EXPECT_FALSE(VisibilityController::IsSavableKey(RotationAnimator::kDefaultGapKey));
}

}  // namespace
}  // namespace cindral
