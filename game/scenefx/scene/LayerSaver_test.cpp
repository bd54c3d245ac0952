// The layer saver: its layer on the active part of its hierarchy at start, undefined names
// ignored, and the layer name through a save and a restarted game.
#include "game/scenefx/scene/LayerSaver.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

constexpr int kWater = 4;
constexpr int kUi = 5;

class LayerSaverTest : public testing::SaveTest {
 protected:
  // A shelf with an active and an inactive child; the saver wakes with the scene, unstarted.
  void Build(const std::string& configured) {
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    engine::GameObject* shelf = engine::GameObject::CreateIn(scene_, "Shelf");
    shelf_ = shelf;
    shown_ = engine::GameObject::Create("Shown");
    shown_->GetTransform()->SetParent(shelf->GetTransform());
    hidden_ = engine::GameObject::Create("Hidden");
    hidden_->GetTransform()->SetParent(shelf->GetTransform());
    hidden_->SetActive(false);
    saver_ = shelf->AddComponent<LayerSaver>();
    saver_->SetConfiguredLayerName(configured);
  }

  std::string Capture() { return CaptureSceneXml(scene_); }
  void Apply(const std::string& xml) { ApplySceneXml(scene_, xml); }

  engine::Scene* scene_ = nullptr;
  engine::GameObject* shelf_ = nullptr;
  engine::GameObject* shown_ = nullptr;
  engine::GameObject* hidden_ = nullptr;
  LayerSaver* saver_ = nullptr;
};

TEST_F(LayerSaverTest, TheLayerGoesOnTheActiveHierarchyAndComesBackAfterARestart) {
  Build("Water");
  Step();
  EXPECT_EQ(shelf_->Layer(), kWater);
  EXPECT_EQ(shown_->Layer(), kWater);
  EXPECT_EQ(hidden_->Layer(), 0) << "inactive: kept";
  saver_->SetLayer("No Such Layer");
  EXPECT_EQ(saver_->CurrentLayerName(), "Water");
  saver_->SetLayer("UI");
  std::string saved = Capture();

  RestartWorld();
  Build("Water");
  Apply(saved);  // as a load does, before the first frame
  Step();
  EXPECT_EQ(saver_->CurrentLayerName(), "UI");
  EXPECT_EQ(shelf_->Layer(), kUi);
  EXPECT_EQ(shown_->Layer(), kUi);
  EXPECT_EQ(hidden_->Layer(), 0);
}

TEST_F(LayerSaverTest, ALayerNeverAppliedSavesNothingToRestore) {
  Build("No Such Layer");
  Step();
  EXPECT_EQ(shelf_->Layer(), 0);
  std::string saved = Capture();

  RestartWorld();
  Build("Water");
  Step();
  saver_->SetIncludeChildren(false);
  saver_->SetLayer("UI");
  Apply(saved);
  EXPECT_EQ(saver_->CurrentLayerName(), "UI");
  EXPECT_EQ(shelf_->Layer(), kUi);
  EXPECT_EQ(shown_->Layer(), kWater) << "only the own object";
}

}  // namespace
}  // namespace cindral
