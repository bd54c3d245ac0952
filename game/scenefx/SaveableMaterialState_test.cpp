// The lit marker: the value written to its renderer's material, the Changed event its owner
// raises, and the saved Found flag that a load restores without touching the material.
#include "game/scenefx/SaveableMaterialState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Holds one marker driving a mesh renderer in the game scene, and counts how often the marker
// raises Changed.
class SaveableMaterialStateTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    Build();
    Step();
  }

  // Runs again after a restart, so the renderer and marker pointers then refer to the newly
  // created objects. The change count is not reset here and carries over.
  void Build() {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Marker");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
    marker_ = object->AddComponent<SaveableMaterialState>();
    marker_->SetRenderer(renderer_);
    marker_->Changed.Add([this](engine::Object*, const engine::EventArgs&) { ++changes_; });
  }

  // Reads through the renderer's Material(), not through material_, because the marker's writes
  // are expected to show up there and not in the shared asset.
  float Written() { return renderer_->Material()->GetFloat(marker_->PropertyName()); }

  engine::Shader shader_{"Marker"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  SaveableMaterialState* marker_ = nullptr;
  int changes_ = 0;
};

TEST_F(SaveableMaterialStateTest, SetValueWritesOneOrZeroAndWithoutARendererOnlyRecords) {
  marker_->SetValue(false);
  EXPECT_FALSE(marker_->IsLit());
  EXPECT_FLOAT_EQ(Written(), 0.0f);
  marker_->SetValue(true);
  EXPECT_FLOAT_EQ(Written(), 1.0f);
  EXPECT_FLOAT_EQ(material_.GetFloat(marker_->PropertyName()), 0.0f);  // the asset is untouched

  // With no renderer set, the next SetValue changes only the recorded flag, so the material still
  // reads the 1 written before.
  marker_->SetRenderer(nullptr);
  marker_->SetValue(false);
  EXPECT_FALSE(marker_->IsLit());
  EXPECT_FLOAT_EQ(Written(), 1.0f);
  // None of the SetValue calls above raised the event; only the explicit RaiseChanged below does.
  EXPECT_EQ(changes_, 0);
  marker_->RaiseChanged();
  EXPECT_EQ(changes_, 1);
}

TEST_F(SaveableMaterialStateTest, ALoadKeepsFoundWithoutRewritingTheMaterialOrRaisingChanged) {
  marker_->SetFound(true);
  manager_->FlushPending();
  // The captured state is held as XML text, which does not depend on any scene object and so
  // outlives the restart.
  std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();
  Restart();
  MakeGameScene();
  Build();
  // A new marker starts as lit, so it is set unlit first. A load that wrote the material or the
  // lit flag from Found would then show as 1 or true.
  marker_->SetValue(false);
  manager_->FlushPending();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  Step();
  // Found is false on a newly built marker, so true here can only have come from the loaded state.
  EXPECT_TRUE(marker_->Found());
  EXPECT_FALSE(marker_->IsLit());
  EXPECT_FLOAT_EQ(Written(), 0.0f);
  EXPECT_EQ(changes_, 0);
}

}  // namespace
}  // namespace cindral
