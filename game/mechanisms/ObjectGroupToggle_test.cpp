/*
 * Drives a toggle over two real particle systems and checks its flag, their playing state and
 * their live particles. The later tests capture the scene and apply the record again, once after
 * the first frame and once before it, to show which of the record and PlayOnStart decides.
 */
#include "game/mechanisms/ObjectGroupToggle.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SceneSaveRegistration.h"

namespace cindral {
namespace {

class ObjectGroupToggleTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Sparks");
      systems_[i] = object->AddComponent<engine::ParticleSystem>();
      // With play on awake off, a system that runs was started by the toggle and not by itself.
      systems_[i]->SetPlayOnAwake(false);
      systems_[i]->SetEmissionRate(100.0f);
      // Particles that live five seconds are still there right after a stop, which lets the test
      // tell ending emission from clearing.
      systems_[i]->SetStartLifetime(5.0f);
    }
    toggle_ = engine::GameObject::CreateIn(game_scene_, "Group")->AddComponent<ObjectGroupToggle>();
    // A missing entry in the list is passed over.
    toggle_->SetParticleSystems({systems_[0], nullptr, systems_[1]});
  }
  bool AllPlaying() const { return systems_[0]->IsPlaying() && systems_[1]->IsPlaying(); }
  int Particles() const { return systems_[0]->ParticleCount() + systems_[1]->ParticleCount(); }

  engine::ParticleSystem* systems_[2] = {};
  ObjectGroupToggle* toggle_ = nullptr;
};

TEST_F(ObjectGroupToggleTest, TheGroupStartsAndStopsWithOrWithoutItsLiveParticles) {
  Step();  // PlayOnStart off: stopped at start
  EXPECT_FALSE(toggle_->IsPlaying());
  EXPECT_EQ(Particles(), 0);

  toggle_->ActivateAll();
  Step(10);
  EXPECT_TRUE(toggle_->IsPlaying());
  EXPECT_TRUE(AllPlaying());
  EXPECT_GT(Particles(), 0);

  toggle_->DeactivateAll();  // live particles finish
  EXPECT_FALSE(toggle_->IsPlaying());
  EXPECT_GT(Particles(), 0);
  // Started again so that the clearing stop below acts on a running group.
  toggle_->ActivateAll();
  Step(5);
  toggle_->SetActive(false, true);  // and cleared at once
  EXPECT_EQ(Particles(), 0);
  EXPECT_FALSE(AllPlaying());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(ObjectGroupToggleTest, TheRunningStateIsRestoredUnlessTheGroupOptsOut) {
  toggle_->SetPlayOnStart(true);
  Step();
  EXPECT_TRUE(AllPlaying());
  manager_->FlushPending();
  // Captured while the group plays, so both cases below apply a record that says playing.
  auto saved = RegistrationOf(game_scene_)->CaptureScene();

  struct Case {
    bool restore_on_load;
    bool expected;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    // Stopped and cleared before each case: if the group plays afterwards, the record started it.
    // With restoring off it must stay stopped although the record says playing.
    toggle_->SetActive(false, true);
    toggle_->SetRestoreOnLoad(c.restore_on_load);
    RegistrationOf(game_scene_)->ApplySceneState(*saved);
    EXPECT_EQ(toggle_->IsPlaying(), c.expected);
    EXPECT_EQ(AllPlaying(), c.expected);
  }
}

TEST_F(ObjectGroupToggleTest, AStateRestoredBeforeTheFirstFrameIsNotOverriddenByPlayOnStart) {
  manager_->FlushPending();
  // Taken before the first step, when is_playing is still false. PlayOnStart is turned on only
  // afterwards, so the record and the setting disagree and the step shows which one wins.
  auto stopped = RegistrationOf(game_scene_)->CaptureScene();
  toggle_->SetPlayOnStart(true);
  RegistrationOf(game_scene_)->ApplySceneState(*stopped);
  Step();
  EXPECT_FALSE(toggle_->IsPlaying());
  EXPECT_FALSE(systems_[0]->IsPlaying());
}

}  // namespace
}  // namespace cindral
