// The spark wheel, spun by real touches: sparks by speed, charge by negative spin only, the
// solved light, the angle window, and Armed kept through a save.
#include "game/puzzles/families/PuzzleItemFlintMultiSpark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

constexpr float kSparkRadius = 0.3f;

class FlintMultiSparkTest : public testing::FamilyTest {
 protected:
  PuzzleItemFlintMultiSpark* MakeWheel(bool arm = true) {
    wheel_ = MakeItem<PuzzleItemFlintMultiSpark>("Item");
    wheel_->SetDamping(0.0f);
    sparks_ =
        engine::GameObject::CreateIn(game_scene_, "Sparks")->AddComponent<engine::ParticleSystem>();
    sparks_->SetPlayOnAwake(false);
    sparks_->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    light_ = engine::GameObject::CreateIn(game_scene_, "Light")->AddComponent<engine::Light>();
    light_->SetRange(4.0f);
    wheel_->SetSparkEffects(sparks_, nullptr);
    wheel_->SetSolvedLight(light_);
    sound_ = MakeSound("Spark");
    wheel_->SetSparkSound(sound_);
    if (arm) wheel_->Arm();
    Step();
    return wheel_;
  }

  // A finger put on the wheel (unless it is there) and carried on round it by the given
  // degrees each frame.
  void SpinByFinger(float degrees_per_frame, int frames) {
    if (!finger_down_) Down(OnCircle(kFront, kSparkRadius, finger_angle_));
    finger_down_ = true;
    for (int i = 0; i < frames; ++i) {
      finger_angle_ += degrees_per_frame;
      MoveTo(OnCircle(kFront, kSparkRadius, finger_angle_));
    }
  }
  void Lift() {
    finger_down_ = false;
    Up();
  }
  // Spinning without a finger at a fixed speed (no damping).
  void SpinFree(float velocity) {
    wheel_->SetAngularVelocity(velocity);
    wheel_->Wake();
  }

  PuzzleItemFlintMultiSpark* wheel_ = nullptr;
  engine::ParticleSystem* sparks_ = nullptr;
  engine::Light* light_ = nullptr;
  AudioEventReference sound_;
  float finger_angle_ = 0.0f;
  bool finger_down_ = false;
};

TEST_F(FlintMultiSparkTest, OnlyTheNegativeSpinUnderAFingerCharges) {
  // 12 degrees a frame is 720 degrees a second, the speed limit.
  struct Case {
    float finger_degrees;  // per frame, about the wheel's axis seen from the camera
    bool charges;
  };
  for (const Case& c : {Case{12.0f, false}, Case{-12.0f, true}}) {
    SCOPED_TRACE(c.finger_degrees);
    Restart();
    MakeDefinitionsAndScene();
    MakeWheel();
    wheel_->SetChargeRate(0.2f);
    SpinByFinger(c.finger_degrees, 5);
    float direction = wheel_->AngularVelocity();
    ASSERT_NEAR(std::fabs(direction), 720.0f, 1.0f);
    float before = wheel_->Charge();
    SpinByFinger(c.finger_degrees, 60);
    EXPECT_TRUE(sparks_->IsPlaying()) << "both directions spark";
    EXPECT_NEAR(sparks_->EmissionRate(), 1.0f + 9.0f * 360.0f / 720.0f, 1e-3f);
    if (c.charges) {
      EXPECT_LT(direction, 0.0f);
      // One second at full charging speed: ChargeRate.
      EXPECT_NEAR(wheel_->Charge() - before, 0.2f, 0.01f);
    } else {
      EXPECT_GT(direction, 0.0f);
      EXPECT_FLOAT_EQ(wheel_->Charge(), 0.0f);
    }
    Lift();
  }
}

TEST_F(FlintMultiSparkTest, ChargeAndSparksBeginAboveTheirSpeeds) {
  struct Case {
    float finger_degrees;  // per frame, the negative way
    bool sparks;
    float charge_per_second;
  };
  const Case cases[] = {
      {-5.0f, false, 0.0f},                              // 300 degrees a second: below both
      {-8.0f, true, (480.0f - 360.0f) / 360.0f * 0.2f},  // 480: a third of the full rate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finger_degrees);
    Restart();
    MakeDefinitionsAndScene();
    finger_angle_ = 0.0f;
    MakeWheel();
    SpinByFinger(c.finger_degrees, 10);
    float before = wheel_->Charge();
    SpinByFinger(c.finger_degrees, 60);
    EXPECT_EQ(sparks_->IsPlaying(), c.sparks);
    EXPECT_NEAR(wheel_->Charge() - before, c.charge_per_second, 0.01f);
    Lift();
  }
}

TEST_F(FlintMultiSparkTest, AFreeSpinningWheelSparksButDischarges) {
  MakeWheel();
  SpinByFinger(-12.0f, 120);
  float charged = wheel_->Charge();
  ASSERT_GT(charged, 0.3f);
  Lift();
  SpinFree(-720.0f);
  Step(30);
  EXPECT_TRUE(sparks_->IsPlaying());
  EXPECT_NEAR(wheel_->Charge(), charged - 0.5f * 0.2f, 0.01f);
  EXPECT_EQ(Plays(sound_, wheel_->GetTransform()), 1) << "one sound while the effect plays";
  SpinFree(100.0f);  // below MinSparkSpeed
  Step();
  EXPECT_FALSE(sparks_->IsEmitting());
}

TEST_F(FlintMultiSparkTest, AFullChargeSolvesAndTheLightFadesInToItsRange) {
  MakeWheel();
  wheel_->SetChargeRate(2.0f);
  int solved = 0;
  wheel_->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++solved; });
  EXPECT_FLOAT_EQ(light_->Range(), 0.0f) << "out until solved";
  SpinByFinger(-12.0f, 40);
  EXPECT_EQ(solved, 1);
  EXPECT_FLOAT_EQ(wheel_->Charge(), 1.0f);
  EXPECT_TRUE(sparks_->IsEmitting()) << "a solved wheel keeps sparking";
  float range = light_->Range();
  EXPECT_GT(range, 0.0f);
  EXPECT_LT(range, 4.0f);
  Lift();
  wheel_->Stop();
  // Resting, the wheel stays awake until its light is full, and never beyond the range.
  Step(120);
  EXPECT_FLOAT_EQ(light_->Range(), 4.0f);
  Step(90);
  EXPECT_FALSE(wheel_->Enabled());
  EXPECT_EQ(solved, 1);
}

TEST_F(FlintMultiSparkTest, BeforeArmNothingSparksOrCharges) {
  MakeWheel(/*arm=*/false);
  SpinByFinger(-12.0f, 60);
  EXPECT_FALSE(sparks_->IsPlaying());
  EXPECT_FLOAT_EQ(wheel_->Charge(), 0.0f);
  EXPECT_EQ(Plays(sound_), 0);
  Lift();
  // Armed by the level graph through its message.
  wheel_->GetGameObject()->SendMessage("Arm");
  SpinByFinger(-12.0f, 10);
  EXPECT_TRUE(sparks_->IsPlaying());
  EXPECT_GT(wheel_->Charge(), 0.0f);
}

TEST_F(FlintMultiSparkTest, TheWindowPassesOnlyAWatchedTurnWithTheWheelInsideIt) {
  struct Case {
    float watched_step;  // degrees a frame of the watched transform's local z
    float centre;
    bool sparks;
  };
  const Case cases[] = {
      {2.0f, 10.0f, true},    // with the wheel, inside
      {-2.0f, 10.0f, false},  // against the wheel
      {2.0f, 180.0f, false},  // with it, outside the window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watched_step);
    Restart();
    MakeDefinitionsAndScene();
    MakeWheel();
    engine::Transform* watched =
        engine::GameObject::CreateIn(game_scene_, "Watched")->GetTransform();
    watched->SetLocalEulerAngles(Vector3(0, 0, 5));
    wheel_->SetWindow(true, watched, 2, c.centre, 20.0f);
    SpinFree(600.0f);
    bool sparked = false;
    for (int i = 0; i < 5; ++i) {
      watched->SetLocalEulerAngles(Vector3(0, 0, 5.0f + c.watched_step * (i + 1)));
      Step();
      sparked = sparked || sparks_->IsPlaying();
    }
    EXPECT_EQ(sparked, c.sparks);
  }
}

TEST_F(FlintMultiSparkTest, AWindowAxisOutsideTheThreeIsLoggedOnceAndKeepsTheWindowShut) {
  MakeWheel();
  wheel_->SetWindow(true, wheel_->GetTransform(), 3, 0.0f, 180.0f);
  SpinFree(600.0f);
  Step(10);
  EXPECT_FALSE(sparks_->IsPlaying());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "WindowAxis"));
}

TEST_F(FlintMultiSparkTest, ArmedAndTheSolvedLightComeBackFromASave) {
  MakeWheel();
  wheel_->SetChargeRate(5.0f);
  SpinByFinger(-12.0f, 30);
  Lift();
  ASSERT_TRUE(wheel_->IsSolved());
  std::string xml = SavedGameScene();

  Restart();
  MakeDefinitionsAndScene();
  wheel_ = MakeItem<PuzzleItemFlintMultiSpark>("Item");
  light_ = engine::GameObject::CreateIn(game_scene_, "Light")->AddComponent<engine::Light>();
  light_->SetRange(4.0f);
  wheel_->SetSolvedLight(light_);
  ASSERT_FLOAT_EQ(light_->Range(), 0.0f);
  LoadGameScene(xml);
  EXPECT_TRUE(wheel_->Armed());
  EXPECT_TRUE(wheel_->IsSolved());
  EXPECT_FLOAT_EQ(light_->Range(), 4.0f) << "at full range at once";
  // Spun again, the light does not fade in from dark a second time.
  Step();
  SpinFree(-720.0f);
  Step(5);
  EXPECT_FLOAT_EQ(light_->Range(), 4.0f);
}

}  // namespace
}  // namespace cindral
