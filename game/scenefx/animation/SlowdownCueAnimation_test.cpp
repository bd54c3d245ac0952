// Slowing a looping animation near its cues, with glows and eyepiece sounds.
#include "game/scenefx/animation/SlowdownCueAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/GameUtils.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {
namespace {

// A four-second wheel with cues at 1 s and 3 s, each glowing a lamp of its own for a second.
class SlowdownCueAnimationTest : public engine::testing::EngineTest {
 protected:
  // The clip does not start by itself and is played by hand after one frame, so each test begins
  // with a running "Turn" state whose time it can set. Both lamps share one material, and each cue
  // names its own lamp.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Area");
    face_ = engine::GameObject::Create("WheelFace")->AddComponent<Face>();
    glow_ = std::make_unique<engine::Material>();
    lamp_ = engine::GameObject::Create("Lamp")->AddComponent<engine::MeshRenderer>();
    lamp_->SetSharedMaterial(glow_.get());
    second_lamp_ = engine::GameObject::Create("Lamp2")->AddComponent<engine::MeshRenderer>();
    second_lamp_->SetSharedMaterial(glow_.get());
    wheel_ = engine::GameObject::Create("Wheel");
    clip_.SetWrapMode(engine::WrapMode::Loop);
    animation_ = wheel_->AddComponent<engine::Animation>();
    animation_->SetPlayAutomatically(false);
    animation_->AddClip(&clip_);
    cues_ = wheel_->AddComponent<SlowdownCueAnimation>();
    cues_->SetClipName("Turn");
    cues_->SetFace(face_);
    // At 30 frames a second, frame 30 lies at 1 s and frame 90 at 3 s.
    cues_->Cues().push_back({30, lamp_, "_Glow", 1, &chime_});
    cues_->Cues().push_back({90, second_lamp_, "_Glow", 1, &chime_});
    Step();
    animation_->Play("Turn");
  }

  // Puts the clip at t seconds and runs a frame (the cues read the time before it advances).
  void At(float t) {
    animation_->GetState("Turn")->SetTime(t);
    Step();
  }
  // Reads through the first lamp's renderer, so it follows the cue at 1 s.
  float Glow() { return lamp_->Material()->GetFloat("_Glow"); }
  // Sums play counts instead of asking what sounds now, so a chime that has already ended still
  // counts. Both cues share the clip, so either one raises the total.
  int Chimes() {
    int count = 0;
    for (engine::AudioSource* source : GameUtils::Sources3D())
      if (source->Clip() == &chime_) count += source->PlayCount();
    return count;
  }

  engine::AnimationClip clip_{"Turn", 4.0f};
  engine::AudioClip chime_{"Chime", 0.5f};
  std::unique_ptr<engine::Material> glow_;
  Face* face_ = nullptr;
  engine::MeshRenderer* lamp_ = nullptr;  // the first cue's
  engine::MeshRenderer* second_lamp_ = nullptr;
  engine::GameObject* wheel_ = nullptr;
  engine::Animation* animation_ = nullptr;
  SlowdownCueAnimation* cues_ = nullptr;
};

TEST_F(SlowdownCueAnimationTest, TheSpeedDipsToTheMinimumAtACueAndJumpsBackOutsideTheWindow) {
  struct Case {
    float t, speed;
  };
  // Inside the window the speed is 0.2 + 0.8 times the distance in seconds: 0.33 s away gives
  // 0.464, 0.1 s away 0.28. The window is 10 frames, a third of a second, so 0.34 s is already
  // outside and back at 1.
  const Case cases[] = {{1.0f, 0.2f},           {1.0f + 0.33f, 0.464f}, {1.0f - 0.33f, 0.464f},
                        {1.0f + 0.34f, 1.0f},   {3.0f, 0.2f},           {2.0f, 1.0f},
                        {3.0f + 0.1f, 0.28f}};
  for (const Case& c : cases) EXPECT_NEAR(cues_->SpeedAt(c.t), c.speed, 1e-4f) << c.t;
}

TEST_F(SlowdownCueAnimationTest, WhileFocusedTheGlowFadesAfterEachCueAndTheClipSlows) {
  // With the face in focus this same time gives a glow of 0.5, as a case below shows, so the zero
  // here comes from the missing focus.
  At(1.5f);
  EXPECT_FLOAT_EQ(Glow(), 0.0f) << "idle until the face is focused";
  face_->OnFocused.Invoke(face_, {});
  struct Case {
    float t, glow, speed;
  };
  // A glow of one second falls linearly from the cue: 0.25 s after it 0.75 is left, and at 2.5 s
  // nothing. Exactly at the cue it is still dark. 5.25 s is in the second cycle of the four-second
  // clip and must match 1.25 s.
  const Case cases[] = {{0.9f, 0.0f, 0.28f}, {1.0f, 0.0f, 0.2f},   {1.25f, 0.75f, 0.4f},
                        {1.5f, 0.5f, 1.0f},  {2.5f, 0.0f, 1.0f},   {5.25f, 0.75f, 0.4f}};
  for (const Case& c : cases) {
    At(c.t);
    EXPECT_NEAR(Glow(), c.glow, 1e-4f) << c.t;
    EXPECT_NEAR(animation_->GetState("Turn")->Speed(), c.speed, 1e-4f) << c.t;
  }
  face_->OnUnfocused.Invoke(face_, {});
  EXPECT_FALSE(cues_->Enabled());
}

TEST_F(SlowdownCueAnimationTest, APassedCueChimesOnceAndOnlyWithTheEyepieceOn) {
  auto* goggles = engine::GameObject::Create("Goggles")->AddComponent<GogglesController>();
  goggles->Activate(false);
  face_->OnFocused.Invoke(face_, {});
  // The cue at 1 s is crossed once, between 0.95 and 1.05; the later frames lie past it and must
  // not chime again.
  for (float t : {0.9f, 0.95f, 1.05f, 1.1f, 1.2f}) At(t);
  EXPECT_EQ(Chimes(), 1);
  goggles->Deactivate(false);
  // The second cue is crossed between these two frames, with the eyepiece off.
  At(2.95f);
  At(3.05f);
  goggles->Activate(false);  // just after the cue: too late
  At(3.1f);
  EXPECT_EQ(Chimes(), 1);
}

TEST_F(SlowdownCueAnimationTest, AClipWithoutLengthIsLoggedOnceAndLeftAlone) {
  // A cycle position worked out from a zero length would be NaN and spread to the speed and the
  // glow. Two frames show that the error is not repeated.
  clip_.SetLength(0.0f);
  face_->OnFocused.Invoke(face_, {});
  At(0.0f);
  At(0.0f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  EXPECT_FALSE(std::isnan(animation_->GetState("Turn")->Speed()));
  EXPECT_FALSE(std::isnan(Glow()));
}

}  // namespace
}  // namespace cindral
