// The rotator: following the amount at its rate, the tremble of target and material, coming to
// rest, the start sound, and the saved amount and state (also saved as idle).
#include "game/scenefx/motion/JitterRotator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// SetUp steps one frame after building, so Start has run and the tests begin with a rotator at
// rest. Build stands apart because the save test needs the same object again after a restart.
class JitterRotatorTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    Build();
    Step();
  }

  void Build() {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Totem");
    // A rest pose other than the identity tells a tilt added to it from one that replaces it.
    object->GetTransform()->SetLocalRotation(rest_);
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&shared_);
    rotator_ = object->AddComponent<JitterRotator>();
    rotator_->SetMaterialRenderer(renderer_);
    rotator_->SetStartSound(&creak_);
  }

  // Degrees about the axis (z) from the rest pose.
  float Tilt() const {
    engine::Quaternion local = rotator_->GetTransform()->LocalRotation();
    return engine::Quaternion::Angle(rest_, local);
  }
  float Written() const {
    return renderer_->SharedMaterial()->GetFloat(JitterRotator::kDefaultProperty);
  }
  int CreakPlays() const {
    int n = 0;
    // Counts the sources playing the clip at this moment, not the plays since the start.
    for (engine::AudioSource* source : GameUtils::Sources3D())
      if (source->Clip() == &creak_ && source->IsPlaying()) ++n;
    return n;
  }

  engine::Quaternion rest_ = engine::Quaternion::Euler(0, 30, 0);
  engine::Shader shader_{"Totem"};
  engine::Material shared_{&shader_};
  engine::AudioClip creak_{"Creak", 3.0f};
  engine::MeshRenderer* renderer_ = nullptr;
  JitterRotator* rotator_ = nullptr;
};

TEST_F(JitterRotatorTest, FollowsTheAmountAtItsRateAndSettlesAtTheAngleWithoutJitter) {
  EXPECT_FALSE(rotator_->Enabled());  // at rest after start
  // Without jitter the target equals the amount, so exact values can be expected.
  rotator_->SetJitter(0.0f);
  rotator_->SetAmount(0.5f);
  EXPECT_TRUE(rotator_->Enabled());
  EXPECT_EQ(CreakPlays(), 1);
  Step();
  EXPECT_NEAR(rotator_->Current(), 3.0f / 60.0f, 1e-5f);  // followRate x frame time
  // At 0.05 a frame 0.5 is reached in about ten frames; the others show that it holds.
  Step(60);
  EXPECT_FLOAT_EQ(rotator_->Current(), 0.5f);
  EXPECT_NEAR(Tilt(), 35.0f * 0.5f, 1e-2f);
  EXPECT_FLOAT_EQ(Written(), 0.5f);

  // Back to 0: it falls at the rate and switches off with the rest pose applied.
  rotator_->SetAmount(0.0f);
  EXPECT_EQ(CreakPlays(), 1);  // no sound for 0
  // The way down also takes about ten frames, so 20 leave room to spare.
  EXPECT_TRUE(StepUntil([&] { return !rotator_->Enabled(); }, 20));
  EXPECT_FLOAT_EQ(rotator_->Current(), 0.0f);
  EXPECT_NEAR(Tilt(), 0.0f, 1e-2f);
}

TEST_F(JitterRotatorTest, TheMaterialTremblesAroundTheAmountWhileTheTiltFollows) {
  rotator_->SetAmount(0.5f);
  Step(60);
  // Both start beyond the opposite end of the expected band, so the first sample replaces them.
  float low = 1.0f, high = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Step();
    low = std::min(low, Written());
    high = std::max(high, Written());
  }
  // The default jitter of 0.1 allows 0.5 x 0.1 = 0.05 to either side of the amount.
  EXPECT_GE(low, 0.45f - 1e-5f);
  EXPECT_LE(high, 0.55f + 1e-5f);
  EXPECT_GT(high - low, 0.01f);
}

// 0.005 is not 0, so SetAmount enables the rotator and plays the sound; but it lies below kRest,
// and so does the value reached in the first Advance, which then clears both.
TEST_F(JitterRotatorTest, ATinyAmountStartsAndStopsInItsFirstFrame) {
  rotator_->SetAmount(0.005f);
  EXPECT_TRUE(rotator_->Enabled());
  EXPECT_EQ(CreakPlays(), 1);
  Step();
  EXPECT_FALSE(rotator_->Enabled());
  EXPECT_EQ(rotator_->Amount(), 0.0f);
  EXPECT_EQ(rotator_->Current(), 0.0f);
}

TEST_F(JitterRotatorTest, AmountAndStateComeBackAndIdleSavesAsRest) {
  rotator_->SetJitter(0.0f);
  rotator_->SetAmount(0.6f);
  Step(60);
  std::string moving = SavedGameScene();
  // Both saves come from the same moving rotator, so the flag alone makes them differ.
  rotator_->SaveAsIdle();
  std::string idle = SavedGameScene();

  struct Case {
    const std::string* xml;
    bool enabled;
    float amount;
    float tilt;
  };
  const Case cases[] = {{&moving, true, 0.6f, 35.0f * 0.6f}, {&idle, false, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    Restart();
    MakeGameScene();
    Build();
    // Loaded before the object's first frame: Start, whose start amount is 0 here, must not switch
    // the restored rotator off.
    LoadGameScene(*c.xml);
    Step();
    // Jitter is not part of the saved state, so the step before ran with the default 0.1. It may
    // have pulled current_ up to 0.05 away from 0.6, which one more frame at 0.05 makes good.
    rotator_->SetJitter(0.0f);
    Step();
    EXPECT_EQ(rotator_->Enabled(), c.enabled);
    EXPECT_FLOAT_EQ(rotator_->Amount(), c.amount);
    EXPECT_NEAR(Tilt(), c.tilt, 0.5f);
  }
}

}  // namespace
}  // namespace cindral
