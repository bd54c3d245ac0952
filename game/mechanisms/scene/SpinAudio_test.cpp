#include "game/mechanisms/scene/SpinAudio.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"
#include "game/mechanisms/scene/CircleMover.h"
#include "game/mechanisms/scene/RotationAudio.h"

namespace cindral {
namespace {

using engine::Vector3;

class SpinAudioTest : public testing::DrivenTest {
 protected:
  // A spinner with a loop source of its own.
  SpinAudio* MakeWithLoop() {
    object_ = MakeDriven();
    auto* spin = object_->AddComponent<SpinAudio>();
    loop_ = object_->AddComponent<engine::AudioSource>();
    loop_->SetClip(&hum_);
    spin->Audio().loop_source = loop_;
    return spin;
  }

  engine::AudioClip hum_{"Hum", 1.0f};
  engine::GameObject* object_ = nullptr;
  engine::AudioSource* loop_ = nullptr;
};

TEST_F(SpinAudioTest, ItSpinsUpAboutItsAxisAndItsLoopFollowsTheSpeed) {
  SpinAudio* spin = MakeWithLoop();
  engine::AudioSource* loop = loop_;
  spin->SetAxis(5);  // local -z
  Step(15);          // a quarter second at 720 per second squared: 180 per second
  EXPECT_NEAR(spin->CurrentSpeed(), 180.0f, 1e-3f);
  EXPECT_NEAR(loop->Pitch(), 0.2f + 1.3f * 0.5f, 1e-4f);
  EXPECT_NEAR(loop->Volume(), 0.5f, 1e-4f);
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_TRUE(loop->Loop());
  Step(30);
  EXPECT_FLOAT_EQ(spin->CurrentSpeed(), 360.0f);
  float before = AngleOfPose(object_->GetTransform(), {0, 0, -1});
  Step(15);
  float after = AngleOfPose(object_->GetTransform(), {0, 0, -1});
  EXPECT_NEAR(engine::Mathf::DeltaAngle(before, after), 90.0f, 0.05f);
}

TEST_F(SpinAudioTest, ATargetOfZeroBringsItToRestAndStopsTheLoopAtSilence) {
  SpinAudio* spin = MakeWithLoop();
  engine::AudioSource* loop = loop_;
  Step(40);
  ASSERT_TRUE(loop->IsPlaying());
  spin->SetTargetSpeed(-100.0f);  // below rest: it only stops
  Step(20);
  EXPECT_GT(spin->CurrentSpeed(), 0.0f);
  EXPECT_TRUE(loop->IsPlaying());
  Step(20);
  EXPECT_FLOAT_EQ(spin->CurrentSpeed(), 0.0f);
  EXPECT_FLOAT_EQ(loop->Volume(), 0.0f);
  EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(SpinAudioTest, AClipPlaysPerAngleTurnedUnlessTheLastStillPlays) {
  engine::GameObject* object = MakeDriven();
  auto* spin = object->AddComponent<SpinAudio>();
  engine::AudioClip tick("Tick", 0.05f);
  spin->Audio().clips = {&tick};
  spin->SetAxis(9);  // no such axis: it turns nothing, but still sounds
  Step();
  engine::AudioSource* one_shot = spin->Audio().one_shot_source.Get();
  ASSERT_NE(one_shot, nullptr);  // added for the clips
  int plays = 0;
  for (int i = 0; i < 120; ++i) {
    int before = one_shot->PlayCount();
    Step();
    plays += one_shot->PlayCount() - before;
  }
  // 180 degrees of about 570 turned in these two seconds (after the spin-up) per clip.
  EXPECT_EQ(plays, 3);
  EXPECT_EQ(object->GetTransform()->LocalRotation(), engine::Quaternion::Identity());
}

TEST_F(SpinAudioTest, ACircleMoverCirclesItsStartPoint) {
  engine::GameObject* object = MakeDriven();
  object->GetTransform()->SetPosition({1, 2, 3});
  auto* mover = object->AddComponent<CircleMover>();
  mover->SetRadius(2.0f);
  mover->SetAngularSpeed(90.0f);
  Step();
  EXPECT_EQ(mover->Centre(), Vector3(1, 2, 3));
  Step(59);  // the first frame's update ran too: one second in all
  Vector3 p = object->GetTransform()->Position();
  EXPECT_NEAR(p.x, 1.0f, 1e-3f);
  EXPECT_NEAR(p.y, 2.0f, 1e-4f);
  EXPECT_NEAR(p.z, 1.0f, 1e-3f);  // a quarter turn about world up from +x goes to -z
}

TEST_F(SpinAudioTest, TheTurnLoopIsStartedByATouchAndStoppedWhenTheItemRests) {
  engine::AudioClip loop("Grind", 1.0f);
  auto* audio = driver_->GetGameObject()->AddComponent<RotationAudio>();
  audio->SetLoopClip(&loop);
  Step();
  engine::AudioSource* source = audio->Source();
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->PlayOnAwake());
  DragArc({0, 0, 5}, 0.4f, 0.0f, 90.0f, 10);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_GT(source->Volume(), 0.0f);
  Up();
  driver_->SetAngularVelocity(0.0f);  // this item has no damping of its own
  ReleaseAt(driver_, 90.0f);
  ASSERT_FALSE(driver_->Enabled());
  Step();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace cindral
