// The lit marker: the material value it writes, and its saved Found flag.
#include "game/scenefx/materials/SaveableMaterialState.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

// Builds a saveable scene with one marker on a mesh renderer. The Changed handler counts into
// changes_, so a test can show that an operation raised nothing as well as that it raised
// something.
class SaveableMaterialStateTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Spot");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
    marker_ = object->AddComponent<SaveableMaterialState>();
    marker_->SetRenderer(renderer_);
    marker_->Changed.Add([this](engine::Object*, const engine::EventArgs&) { ++changes_; });
    Step();
  }

  // Reads through Material(), the same call SetValue writes through, so both see the same
  // material.
  float Shown() { return renderer_->Material()->GetFloat(SaveableMaterialState::kDefaultProperty); }

  engine::Material material_;
  engine::Scene* scene_ = nullptr;
  engine::MeshRenderer* renderer_ = nullptr;
  SaveableMaterialState* marker_ = nullptr;
  int changes_ = 0;
};

TEST_F(SaveableMaterialStateTest, SetValueWritesOneOrZeroAndWithoutARendererOnlyRecords) {
  marker_->SetValue(false);
  EXPECT_FALSE(marker_->IsLit());
  EXPECT_EQ(Shown(), 0.0f);
  marker_->SetValue(true);
  EXPECT_EQ(Shown(), 1.0f);
  marker_->SetRenderer(nullptr);
  marker_->SetValue(false);
  EXPECT_FALSE(marker_->IsLit());
  // The material still holds the 1 from the write before the renderer was taken away; the later
  // false reached only the flag.
  EXPECT_EQ(Shown(), 1.0f);
}

TEST_F(SaveableMaterialStateTest, FoundRoundTripsWithoutTouchingTheMaterialOrRaisingChanged) {
  marker_->SetFound(true);
  marker_->SetValue(true);
  manager_->FlushPending();
  std::string xml = RegistrationOf(scene_)->CaptureScene()->ToXml();
  // Both values are turned to the opposite after the capture, so a true Found below can come only
  // from the XML.
  marker_->SetFound(false);
  marker_->SetValue(false);
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(scene_)->ApplySceneState(*read);
  EXPECT_TRUE(marker_->Found());
  // The marker was lit when captured, yet the 0 written afterwards stays: loading brings back
  // Found but does not replay the lit value.
  EXPECT_EQ(Shown(), 0.0f);
  // Covers all the steps so far: two SetFound calls, two SetValue calls and one load, none of
  // which may raise the event.
  EXPECT_EQ(changes_, 0);
  marker_->RaiseChanged();
  EXPECT_EQ(changes_, 1);
}

}  // namespace
}  // namespace cindral
