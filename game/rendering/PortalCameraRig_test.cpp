// The portal camera rig's follow and settle, the relative placement and the effect trigger.
#include "game/rendering/PortalCameraRig.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/MathUtil.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/rendering/PortalEffectTrigger.h"
#include "game/rendering/PortalRelativePlacement.h"
#include "game/scenefx/textures/MaterialTimeDriver.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The default tolerance is much tighter than the rig's arrival tolerance of 0.01, so checks made
// after an arrival pass a wider one.
bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  return MathUtil::ApproxEqualVector3(a, b, tolerance);
}

// A rig (camera and suspended driver) at the origin with its view point 1 ahead; an animated
// camera at (10, 0, 0) turned 90 degrees, whose clip lasts two seconds.
class PortalCameraRigTest : public engine::testing::EngineTest {
 protected:
  // The view point has no rotation of its own, so its relative rotation is the identity and the
  // rig's settled rotation equals the end transform's. The two near planes, 0.3 and 0.05, differ
  // so that blending between them can be seen.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    GameObject* rig_object = GameObject::Create("Rig");
    rig_camera_ = rig_object->AddComponent<engine::Camera>();
    rig_camera_->SetNearClipPlane(0.3f);
    suspended_ = rig_object->AddComponent<engine::Camera>();  // any behaviour will do
    GameObject* view = GameObject::Create("ViewPoint", rig_object->GetTransform());
    view->GetTransform()->SetLocalPosition(Vector3(0, 0, 1));
    rig_ = rig_object->AddComponent<PortalCameraRig>();
    rig_->SetSuspendedBehaviour(suspended_);
    rig_->SetViewPoint(view->GetTransform());

    animated_ = GameObject::Create("Animated");
    animated_->GetTransform()->SetPositionAndRotation(Vector3(10, 0, 0),
                                                      Quaternion::Euler(0, 90, 0));
    animated_->AddComponent<engine::Camera>()->SetNearClipPlane(0.05f);
    // The fixture owns the clip and gives the animation a raw pointer, so the clip has to stay
    // alive while the tests step.
    clip_ = std::make_unique<engine::AnimationClip>("Dive", 2.0f);
    animated_->AddComponent<engine::Animation>()->AddClip(clip_.get(), "Dive");
    end_ = GameObject::Create("End")->GetTransform();
    end_->SetPositionAndRotation(Vector3(20, 0, 5), Quaternion::Euler(0, 180, 0));
  }

  engine::Transform* Rig() { return rig_->GetTransform(); }

  std::unique_ptr<engine::AnimationClip> clip_;
  engine::Camera* rig_camera_ = nullptr;
  engine::Behaviour* suspended_ = nullptr;
  PortalCameraRig* rig_ = nullptr;
  GameObject* animated_ = nullptr;
  engine::Transform* end_ = nullptr;
};

// Checks the blend at three moments: after 1 frame, after 30 frames, where it is about one half,
// and after 61 frames, where it has been clamped to 1. The clip lasts two seconds, so the rig is
// still following at the last check and must report that it is playing.
TEST_F(PortalCameraRigTest, WithBlendSpeedOneTheRigIsOnTheCameraAfterASecond) {
  rig_->Play(animated_, "Dive", end_, 1.0f);
  EXPECT_TRUE(rig_->IsPlaying());
  Step();
  // The first frame moves by the blend reached so far.
  EXPECT_TRUE(Near(Rig()->Position(), Vector3(10.0f * kFrameTime, 0, 0)));
  EXPECT_FALSE(suspended_->Enabled());
  Step(29);
  EXPECT_NEAR(rig_->Blend(), 0.5f, 0.02f);
  Step(31);
  EXPECT_FLOAT_EQ(rig_->Blend(), 1.0f);
  EXPECT_TRUE(Near(Rig()->Position(), Vector3(10, 0, 0)));
  EXPECT_TRUE(
      MathUtil::ApproxEqualQuaternion(Rig()->Rotation(), Quaternion::Euler(0, 90, 0), 1e-4f));
  // At blend 1 the near plane has to match the animated camera's 0.05 instead of the rig's initial
  // 0.3.
  EXPECT_NEAR(rig_camera_->NearClipPlane(), 0.05f, 1e-5f);
  EXPECT_TRUE(rig_->IsPlaying());
}

TEST_F(PortalCameraRigTest, SettlingMovesAFixedFractionEachFrameThenFinishes) {
  rig_->Play(animated_, "Dive", end_, 1.0f);
  // Runs the clip to its natural end, so that the next frame tests settling and not following.
  ASSERT_TRUE(
      StepUntil([&] { return !animated_->GetComponent<engine::Animation>()->IsPlaying(); }));
  // The view point, 1 ahead of the rig, must end on the end transform.
  Quaternion q = end_->Rotation();
  // Works out to (20, 0, 6): the end's 180 degree turn makes the view point's offset (0, 0, -1),
  // and subtracting it from (20, 0, 5) adds 1 to z.
  Vector3 target = end_->Position() - q * Vector3(0, 0, 1);
  // One frame of settling: 5 % of the way, whatever the frame's length.
  Vector3 before = Rig()->Position();
  // One long frame of half a second. A step scaled by time would go much further than 5 %, so this
  // tells the two apart.
  Step(1, 0.5f);
  EXPECT_TRUE(Near(Rig()->Position(), Vector3::LerpUnclamped(before, target, 0.05f)));
  EXPECT_TRUE(rig_->IsPlaying()) << "playing until settled";
  ASSERT_TRUE(StepUntil([&] { return !rig_->IsPlaying(); }));
  EXPECT_TRUE(Near(Rig()->Position(), target, 0.01f));
  // The tolerance is wider than for the rig because the view point also picks up the rotation
  // error still left when settling ends.
  EXPECT_TRUE(Near(Rig()->Find("ViewPoint")->Position(), end_->Position(), 0.02f));
  EXPECT_TRUE(suspended_->Enabled());
  // A blend of zero shows that Finish ran, so the next Play starts blending from the beginning.
  EXPECT_EQ(rig_->Blend(), 0.0f);
}

TEST_F(PortalCameraRigTest, AClipThatStopsWithoutAnEndTransformEndsAtOnce) {
  rig_->Play(animated_, "Dive", nullptr, 1.0f);
  Step(10);
  // Stopping the clip from outside looks to Update just like a clip that has run out. The position
  // is taken before the next frame to show that finishing without an end transform doesn't move
  // the rig.
  animated_->GetComponent<engine::Animation>()->Stop();
  Vector3 where = Rig()->Position();
  Step();
  EXPECT_FALSE(rig_->IsPlaying());
  EXPECT_TRUE(suspended_->Enabled());
  EXPECT_TRUE(Near(Rig()->Position(), where));
}

// The main camera is a separate object here, so its glide can be measured apart from the rig.
// While the approach is on, Update doesn't take the stopped clip for a finished one, so the rig
// keeps playing until the target is reached.
TEST_F(PortalCameraRigTest, TheApproachGlidesTheMainCameraFirst) {
  GameObject* main = GameObject::Create("Main");
  main->SetTag("MainCamera");
  main->AddComponent<engine::Camera>();
  engine::Transform* target = GameObject::Create("Approach")->GetTransform();
  target->SetPosition(Vector3(0, 0, 10));
  rig_->SetApproachFirst(target);
  rig_->Play(animated_, "Dive", end_, 1.0f);
  animated_->GetComponent<engine::Animation>()->Stop();  // the clip waits for the approach
  Step();
  // One frame covers a tenth of the 10 units.
  EXPECT_TRUE(Near(main->GetTransform()->Position(), Vector3(0, 0, 1)));
  // The clip was stopped above, so seeing it play again proves that the arrival started it.
  ASSERT_TRUE(StepUntil([&] { return animated_->GetComponent<engine::Animation>()->IsPlaying(); }));
  EXPECT_TRUE(Near(main->GetTransform()->Position(), Vector3(0, 0, 10), 0.01f));
  EXPECT_TRUE(rig_->IsPlaying());
}

TEST_F(PortalCameraRigTest, RelativePlacementMapsPoseFromOneFrameIntoAnother) {
  engine::Transform* from = GameObject::Create("From")->GetTransform();
  from->SetPositionAndRotation(Vector3(1, 0, 0), Quaternion::Euler(0, 90, 0));
  engine::Transform* to = GameObject::Create("To")->GetTransform();
  to->SetPositionAndRotation(Vector3(0, 5, 0), Quaternion::Identity());
  // One unit along from's forward (+x in the world) becomes one unit along to's forward.
  EXPECT_TRUE(
      Near(PortalRelativePlacement::MapPoint(from, to, Vector3(2, 0, 0)), Vector3(0, 5, 1)));
  // A rotation equal to the source frame's own is no rotation relative to it, so it maps to the
  // target frame's rotation, here the identity.
  Quaternion r = PortalRelativePlacement::MapRotation(from, to, Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternion(r, Quaternion::Identity(), 1e-5f));
}

TEST_F(PortalCameraRigTest, TheEffectTriggerRestartsItsFlipBookAndSequence) {
  GameObject* object = GameObject::Create("Effect");
  auto* driver = object->AddComponent<MaterialTimeDriver>();
  // Both players are kept from starting by themselves, so that playing afterwards can only come
  // from the trigger.
  driver->SetPlayOnStart(false);
  auto* player = object->AddComponent<ImageSequencePlayer>();
  player->SetPlayOnStart(false);
  auto* trigger = object->AddComponent<PortalEffectTrigger>();
  trigger->SetTimeDriver(driver);
  trigger->SetImageSequence(player);
  // Lets time move on first, so that a phase start equal to the current time shows a fresh start
  // and not a value left from the beginning.
  Step(3);
  player->Stop();
  trigger->Trigger();
  EXPECT_TRUE(driver->IsPlaying());
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->CurrentSheet(), -1);
  EXPECT_FLOAT_EQ(player->PhaseStart(), engine::Time::CurrentTime());
  // Both are optional.
  trigger->SetTimeDriver(nullptr);
  trigger->SetImageSequence(nullptr);
  // Has no expectation after it: the test passes if the call returns with both references null.
  trigger->Trigger();
}

}  // namespace
}  // namespace cindral
