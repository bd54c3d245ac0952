/*
 * Turns an object through simulated frames and checks which turns make RotationClickAudio click,
 * how loud the click is and how a load resets its direction. Make builds the ratchet and TurnAt
 * adds to a running angle, so successive turns continue from each other; a test that sets the
 * rotation itself bypasses that angle. The click tests first step past the minimum interval, so
 * that the time since the start swallows none of their clicks. The last test covers
 * AnimatorIntSaver instead, whose value has to survive a capture and restore of the scene.
 */
#include "game/mechanisms/scene/RotationClickAudio.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"
#include "game/mechanisms/scene/AnimatorIntSaver.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A ratchet turning about its forward axis, clicking every 30 degrees.
class RotationClickAudioTest : public testing::DrivenTest {
 protected:
  RotationClickAudio* Make(float interval) {
    click_ = MakeSound("Click");
    ratchet_ = MakeDriven("Ratchet");
    auto* clicks = ratchet_->AddComponent<RotationClickAudio>();
    clicks->SetSound(click_);
    clicks->SetStepAngle(30.0f);
    clicks->SetMinInterval(interval);
    clicks->SetAxis(2);
    return clicks;
  }
  // Turns the ratchet at a steady speed for a number of frames from where it stands.
  void TurnAt(float degrees_per_second, int frames) {
    for (int i = 0; i < frames; ++i) {
      angle_ += degrees_per_second * kFrameTime;
      ratchet_->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, angle_));
      Step();
    }
  }

  AudioEventReference click_;
  engine::GameObject* ratchet_ = nullptr;
  float angle_ = 0.0f;
};

TEST_F(RotationClickAudioTest, ASteadyTurnClicksOncePerStep) {
  Make(0.1f);
  Step(10);
  // 60 frames of 1/60 s make 100 degrees. Three steps of just over 30 fit in that, while a fourth
  // would need at least 120.
  TurnAt(100.0f, 60);
  EXPECT_EQ(Plays(click_), 3);
}

TEST_F(RotationClickAudioTest, StepsInsideTheIntervalAreSwallowed) {
  Make(0.5f);
  Step(40);            // more than the interval since start
  TurnAt(300.0f, 18);  // 90 degrees in 0.3 s
  // The later steps come less than 0.5 s after the first click, so they stay silent.
  EXPECT_EQ(Plays(click_), 1);
}

TEST_F(RotationClickAudioTest, TheVolumeFollowsTheTurningSpeed) {
  RotationClickAudio* clicks = Make(0.1f);
  clicks->SetFullVolumeSpeed(360.0f);
  clicks->SetMinVolume(0.3f);
  struct Case {
    float speed, volume;
  };
  // The volume rises linearly from the minimum to 1: 180 of 360 gives 0.3 + 0.5 * 0.7 = 0.65, and
  // 720 is capped at 1.
  for (const Case& c : {Case{180, 0.65f}, Case{0, 0.3f}, Case{720, 1.0f}}) {
    EXPECT_NEAR(clicks->VolumeAt(c.speed), c.volume, 1e-5f) << c.speed;
  }
  Step(10);
  TurnAt(180.0f, 12);  // one click, at 180 degrees a second
  ASSERT_EQ(Plays(click_), 1);
  EXPECT_NEAR(audio_->OneShots().back().source.Get()->Volume(), 0.65f, 1e-3f);
  // A full-volume speed of zero would be a division by zero in that ratio; full volume is expected
  // instead.
  clicks->SetFullVolumeSpeed(0.0f);
  EXPECT_FLOAT_EQ(clicks->VolumeAt(180.0f), 1.0f);
}

TEST_F(RotationClickAudioTest, AFrameOfNoTimeClicksAtTheMinimumVolume) {
  RotationClickAudio* clicks = Make(0.0f);
  clicks->SetFullVolumeSpeed(360.0f);
  Step(10);
  ratchet_->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 40));
  // Turning 40 degrees in a frame of zero length has no finite speed, so the minimum volume has to
  // come out and not a NaN. The test does not set 0.3, so this also pins the component's default.
  Step(1, 0.0f);
  ASSERT_EQ(Plays(click_), 1);
  float volume = audio_->OneShots().back().source.Get()->Volume();
  EXPECT_FALSE(std::isnan(volume));
  EXPECT_NEAR(volume, 0.3f, 1e-4f);
}

TEST_F(RotationClickAudioTest, AfterALoadTheLastClickLiesOnTheAxissOwnPerpendicular) {
  RotationClickAudio* clicks = Make(0.1f);
  clicks->SetAxis(0);  // about right: the reference at start is right x forward = down
  Step(10);
  EXPECT_NEAR(clicks->LastClickDirection().y, -1.0f, 1e-5f);
  clicks->OnGameLoaded(nullptr, {});
  EXPECT_NEAR(clicks->LastClickDirection().y, 1.0f, 1e-5f);  // (-b.y, b.x, 0): up
  // Up to down is 180 degrees, far more than the 30 degree step, so without the clock reset this
  // frame would click.
  Step();  // the reset clock swallows the first frame, which takes the direction now
  EXPECT_EQ(Plays(click_), 0);
  EXPECT_NEAR(clicks->LastClickDirection().y, -1.0f, 1e-5f);
}

TEST_F(RotationClickAudioTest, AnAnimatorParameterComesBackFromTheSave) {
  engine::GameObject* prop = MakeDriven("Prop");
  engine::AnimatorController controller;
  controller.AddParameter({"Stage", engine::AnimatorControllerParameterType::Int, 0, 0, false});
  engine::Animator* animator = prop->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(&controller);
  auto* saver = prop->AddComponent<AnimatorIntSaver>();
  saver->SetParameterName("Stage");
  Step();
  saver->SetValue(3);
  EXPECT_EQ(animator->GetInteger("Stage"), 3);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  // Moves off the saved 3, so that a restore which did nothing would fail the next check.
  saver->SetValue(7);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_EQ(animator->GetInteger("Stage"), 3);

  auto* lone = MakeDriven("Lone")->AddComponent<AnimatorIntSaver>();  // no animator
  Step();
  lone->SetValue(2);
  lone->SetValue(4);
  EXPECT_EQ(lone->Value(), 0);
  // Two failed calls give one error. The count covers the whole test, so the part with an animator
  // must log none.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
