#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class RendererTest : public testing::EngineTest {};

TEST_F(RendererTest, SceneFilesSetTheEnabledFlagOfEachKind) {
  Scene* scene = MakeScene();
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, R"({"objects": [
      {"name": "Vase", "components": [{"type": "MeshRenderer", "enabled": false}]},
      {"name": "Cat", "components": [{"type": "SkinnedMeshRenderer"}]}]})",
                                       "test"));
  auto* vase = scene->FindByPath("/Vase")->GetComponent<Renderer>();
  auto* cat = scene->FindByPath("/Cat")->GetComponent<Renderer>();
  ASSERT_NE(dynamic_cast<MeshRenderer*>(vase), nullptr);
  ASSERT_NE(dynamic_cast<SkinnedMeshRenderer*>(cat), nullptr);
  EXPECT_FALSE(vase->Enabled());
  EXPECT_TRUE(cat->Enabled());
  EXPECT_EQ(SceneFile::Write(*scene)["objects"][0]["components"][0]["enabled"], false);
}

TEST_F(RendererTest, DrawnOnlyWhenEnabledAndActive) {
  MakeScene();
  GameObject* parent = GameObject::Create("Shelf");
  GameObject* child = GameObject::Create("Vase", parent->GetTransform());
  auto* renderer = child->AddComponent<MeshRenderer>();
  EXPECT_TRUE(renderer->IsDrawn());
  parent->SetActive(false);
  EXPECT_FALSE(renderer->IsDrawn());
  EXPECT_TRUE(renderer->Enabled());
  parent->SetActive(true);
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->IsDrawn());
}

}  // namespace
}  // namespace engine
