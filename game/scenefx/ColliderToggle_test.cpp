// The collider toggle: its switch, kept in the save, and a toggle without a collider.
#include "game/scenefx/ColliderToggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Holds two toggles: one aimed at a box collider on its own object, and a bare one with no target.
class ColliderToggleTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    Build();
    Step();
  }

  // Shared by SetUp and RoundTrip, so the rebuilt scene has the same object names as the saved
  // one. It also points the three members at the new components, since the old ones belong to the
  // game before the restart.
  void Build() {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Goal");
    collider_ = object->AddComponent<engine::BoxCollider>();
    toggle_ = object->AddComponent<ColliderToggle>();
    toggle_->SetTarget(collider_);
    bare_ = engine::GameObject::CreateIn(game_scene_, "Bare")->AddComponent<ColliderToggle>();
  }

  // The scene saved now, applied to a rebuilt scene in a restarted game.
  void RoundTrip() {
    manager_->FlushPending();
    std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();
    Restart();
    MakeGameScene();
    Build();
    manager_->FlushPending();
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
    ASSERT_NE(read, nullptr) << error;
    RegistrationOf(game_scene_)->ApplySceneState(*read);
    Step();
  }

  engine::BoxCollider* collider_ = nullptr;
  ColliderToggle* toggle_ = nullptr;
  ColliderToggle* bare_ = nullptr;
};

TEST_F(ColliderToggleTest, TheSwitchIsKeptInTheSave) {
  // The last value is false, and that is the one the round trip must bring back.
  for (bool on : {false, true, false}) {
    toggle_->SetColliderEnabled(on);
    EXPECT_EQ(collider_->Enabled(), on);
    EXPECT_TRUE(toggle_->Enabled());  // the component itself stays on
  }
  RoundTrip();
  EXPECT_FALSE(collider_->Enabled());
}

TEST_F(ColliderToggleTest, WithoutAColliderItIgnoresTheSwitchAndSavesNothing) {
  bare_->SetColliderEnabled(false);
  collider_->SetEnabled(true);
  RoundTrip();
  // The record holds no reference to a collider, so loading cannot give the bare toggle a target.
  EXPECT_EQ(bare_->Target(), nullptr);
  EXPECT_TRUE(collider_->Enabled());
  // A record without a target must load silently, not as an error.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
