// The steam rule of the piston machines and the valve handle's value.
#include "game/puzzles/families/SteamEmitter.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventSource.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

namespace cindral {
namespace {

class SteamEmitterTest : public testing::FamilyTest {
 protected:
  // Speed 4 and rate 20 are the captured values that the expectations below are fractions of.
  engine::ParticleSystem* MakeSteam(bool with_sound) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Jet");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    // Keeps the system from starting by itself, so that any playing seen in a test comes from Run.
    system->SetPlayOnAwake(false);
    system->SetStartSpeed(4.0f);
    system->SetEmissionRate(20.0f);
    if (with_sound) {
      sound_ = object->AddComponent<AudioEventSource>();
      sound_->SetReference(MakeSound("Hiss"));
    }
    return system;
  }

  AudioEventSource* sound_ = nullptr;
};

TEST_F(SteamEmitterTest, TheLevelScalesTheCapturedSpeedAndRate) {
  engine::ParticleSystem* system = MakeSteam(false);
  SteamEmitter emitter;
  emitter.Capture(system);
  struct Case {
    float level;
    float speed;
    float rate;
  };
  // Level 0.5 halves 4 and 20 to 2 and 10; levels 2 and -1 show the clamping to 1 and 0. Going
  // from 0.5 to 1 on the same emitter also shows that a level scales the captured values, not the
  // ones the previous level left behind.
  for (const Case& c : {Case{0.5f, 2, 10}, Case{1, 4, 20}, Case{2, 4, 20}, Case{-1, 0, 0}}) {
    emitter.SetLevel(c.level);
    EXPECT_FLOAT_EQ(system->StartSpeed(), c.speed) << c.level;
    EXPECT_FLOAT_EQ(system->EmissionRate(), c.rate) << c.level;
  }
}

// Read literally the rule stopped a playing system on every other frame; a system with a rate
// keeps playing, and only a rate of 0 stops it.
TEST_F(SteamEmitterTest, ASystemWithARateKeepsPlayingAndOnlyRateZeroStopsIt) {
  engine::ParticleSystem* system = MakeSteam(true);
  SteamEmitter emitter;
  emitter.Capture(system);
  for (int frame = 0; frame < 40; ++frame) {
    emitter.Run(0.5f, 0.5f);
    Step();
    // Checked in each frame, since a system that stops and restarts in turn would pass a single
    // check at the end.
    EXPECT_TRUE(system->IsEmitting()) << frame;
  }
  EXPECT_TRUE(sound_->IsPlaying());
  // Half the captured rate is a share of 0.5. The volume only eases towards it, hence the 40
  // frames before and the tolerance here.
  EXPECT_NEAR(sound_->Volume(), 0.5f, 0.02f);
  // The rate is 0 from the first of these frames, but the sound stops only once its volume has
  // eased down to 0.01.
  for (int frame = 0; frame < 60; ++frame) {
    emitter.Run(0.0f, 0.5f);
    Step();
  }
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_FALSE(sound_->IsPlaying());
}

TEST_F(SteamEmitterTest, AHandleValueIsItsAngleOverItsStartingMaximum) {
  struct Case {
    const char* name;
    float max;
    float angle;
    float value;
  };
  const Case cases[] = {
      {"half open", 90, 45, 0.5f},
      {"fully open", 90, 90, 1},
      {"a maximum of 0 reads as closed", 0, 0, 0},
      {"a full turn wraps to 0", 360, 360, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, because the value is measured against the maximum the handle
    // started with: the maximum is set before the first Step, the angle after it.
    Restart();
    MakeDefinitionsAndScene();
    auto* handle = MakeItem<PuzzleItemRotateBetweenPoints>("Item");
    handle->SetMaxAngle(c.max);
    Step();
    handle->SetAngle(c.angle);
    EXPECT_FLOAT_EQ(SteamEmitter::HandleValue(handle), c.value);
  }
  // A missing handle reads as closed, like a starting maximum of 0.
  EXPECT_EQ(SteamEmitter::HandleValue(nullptr), 0.0f);
}

}  // namespace
}  // namespace cindral
