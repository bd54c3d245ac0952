// The collider toggle switches its collider and saves whether it is on.
#include "game/scenefx/scene/ColliderToggle.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

// Puts a collider and a toggle aimed at it on one object in a save scene, and steps once so that
// both have started before a test begins.
class ColliderToggleTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Gate");
    collider_ = object->AddComponent<engine::BoxCollider>();
    toggle_ = object->AddComponent<ColliderToggle>();
    toggle_->SetTarget(collider_);
    Step();
  }

  std::string Capture() {
    // Comes first so that the capture is not taken while the manager still has work pending.
    manager_->FlushPending();
    return RegistrationOf(scene_)->CaptureScene()->ToXml();
  }
  void Apply(const std::string& xml) {
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
    // A failed assertion returns from this helper only: the null state is never used, but the
    // calling test goes on.
    ASSERT_NE(read, nullptr) << error;
    RegistrationOf(scene_)->ApplySceneState(*read);
  }

  engine::Scene* scene_ = nullptr;
  engine::BoxCollider* collider_ = nullptr;
  ColliderToggle* toggle_ = nullptr;
};

TEST_F(ColliderToggleTest, SwitchesItsColliderAndTheFlagRoundTrips) {
  toggle_->SetEnabled(false);
  EXPECT_FALSE(collider_->Enabled());
  std::string off = Capture();
  // Switched back on after the capture, so only applying the saved text can explain the collider
  // being off at the end.
  toggle_->SetEnabled(true);
  EXPECT_TRUE(collider_->Enabled());
  Apply(off);
  EXPECT_FALSE(collider_->Enabled());
}

TEST_F(ColliderToggleTest, WithoutAColliderItSwitchesSavesAndLoadsNothing) {
  // Captured while the target is set, so the record says the collider is on.
  std::string on = Capture();
  toggle_->SetTarget(nullptr);
  toggle_->SetEnabled(false);
  EXPECT_TRUE(collider_->Enabled());
  // Switched off directly, so that a load still reaching the collider would show by turning it on.
  collider_->SetEnabled(false);
  Apply(on);
  EXPECT_FALSE(collider_->Enabled());
}

TEST_F(ColliderToggleTest, TheFlagSurvivesASaveFileAndARestartedGame) {
  StartSlots();
  MakeCurrentSlot("One");
  toggle_->SetEnabled(false);
  manager_->SaveNow("One");
  ASSERT_FALSE(manager_->LastSaveFailed());

  // The old world ends here, so the rest of the test uses a local collider and leaves collider_
  // and toggle_ alone.
  RestartWorld();
  scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Gate");
  auto* collider = object->AddComponent<engine::BoxCollider>();
  object->AddComponent<ColliderToggle>()->SetTarget(collider);
  Step();
  // Shows that the rebuilt collider starts on, so the off state below must come from the save
  // file.
  ASSERT_TRUE(collider->Enabled());
  ASSERT_TRUE(manager_->LoadGame("One"));
  EXPECT_FALSE(collider->Enabled());
}

}  // namespace
}  // namespace cindral
