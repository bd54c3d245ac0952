/*
 * Checks when a renderer counts as drawn, how its material slots move from shared assets to
 * private copies, how its world box follows the transform, and how scene files carry all its
 * settings. The material cases share a fixture with one shader and two materials, and compare
 * pointers to tell an asset from a copy. Scene file cases build a scene from JSON text, inspect
 * the components, then write the scene back and compare the result.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshFilter.h"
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
  // The flag sits beside "type", not inside "fields". Vase turns it off, while Cat leaves it out
  // and so keeps the default of true.
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, R"({"objects": [
      {"name": "Vase", "components": [{"type": "MeshRenderer", "enabled": false}]},
      {"name": "Cat", "components": [{"type": "SkinnedMeshRenderer"}]}]})",
                                       "test"));
  // Looking up by the base type finds either kind of renderer; the casts below confirm which one
  // each object got.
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
  // Only the parent is switched off, so the child stops being drawn through the hierarchy while
  // its own enabled flag stays true.
  parent->SetActive(false);
  EXPECT_FALSE(renderer->IsDrawn());
  EXPECT_TRUE(renderer->Enabled());
  parent->SetActive(true);
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->IsDrawn());
}

// Supplies a scene and two materials, Glass and Brass, on one shader. The materials are built from
// a raw shader pointer, so shader_ is declared first: members are destroyed in reverse order, and
// it outlives both.
class RendererMaterialTest : public RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    MakeScene();
    shader_ = std::make_unique<Shader>("Lit");
    // The default of 0 is what later shows that a write to a copy did not reach the asset.
    shader_->AddProperty({"_Glow", ShaderPropertyType::kFloat, 0.0f, {}, ""});
    glass_ = std::make_unique<Material>(shader_.get());
    glass_->SetName("Glass");
    brass_ = std::make_unique<Material>(shader_.get());
    brass_->SetName("Brass");
  }
  std::unique_ptr<Shader> shader_;
  std::unique_ptr<Material> glass_;
  std::unique_ptr<Material> brass_;
};

TEST_F(RendererMaterialTest, SharedMaterialsAreTheAssetsThemselves) {
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(glass_.get());
  b->SetSharedMaterials({glass_.get(), brass_.get()});
  // Written through one renderer and read through the other, which works only if both slots hold
  // the same object.
  a->SharedMaterial()->SetFloat("_Glow", 1.0f);
  EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_Glow"), 1.0f);
  EXPECT_EQ(b->SharedMaterials(), (std::vector<Material*>{glass_.get(), brass_.get()}));
}

TEST_F(RendererMaterialTest, MaterialCopiesOnFirstAccessOnly) {
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterials({glass_.get(), brass_.get()});
  b->SetSharedMaterial(glass_.get());
  Material* own = a->Material();
  ASSERT_NE(own, glass_.get());
  EXPECT_EQ(own->Name(), "Glass (Instance)");
  EXPECT_EQ(a->Material(), own);        // the second access keeps the copy
  EXPECT_EQ(a->SharedMaterial(), own);  // and the slot holds it
  // The write goes to the copy, so Glass keeps 0 and the other renderer still points at Glass.
  own->SetFloat("_Glow", 0.5f);
  EXPECT_FLOAT_EQ(glass_->GetFloat("_Glow"), 0.0f);
  EXPECT_EQ(b->SharedMaterial(), glass_.get());

  // Slot 0 already holds an owned copy and is returned as it is; only slot 1 is copied here.
  std::vector<Material*> all = a->Materials();
  EXPECT_EQ(all[0], own);
  EXPECT_EQ(all[1]->Name(), "Brass (Instance)");
  EXPECT_TRUE(a->OwnsMaterial(all[1]));
  a->SetMaterial(brass_.get());  // assigning takes the material as it is
  EXPECT_EQ(a->SharedMaterial(), brass_.get());
}

TEST_F(RendererMaterialTest, EmptySlotsGiveNullWithoutCopies) {
  auto* r = GameObject::Create("A")->AddComponent<MeshRenderer>();
  // There are no slots at all at this point. The next step covers the other case, a slot that
  // exists but holds null, which must keep its place in the result.
  EXPECT_EQ(r->Material(), nullptr);
  r->SetSharedMaterials({nullptr, glass_.get()});
  std::vector<Material*> all = r->Materials();
  EXPECT_EQ(all[0], nullptr);
  EXPECT_EQ(all[1]->Name(), "Glass (Instance)");
}

TEST_F(RendererMaterialTest, AnInstantiatedCopySharesTheOriginalsMaterialsUntilItAsks) {
  GameObject* original = GameObject::Create("Lamp");
  auto* renderer = original->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(glass_.get());
  // The original gets its own copy before being instantiated, so the new renderer starts with a
  // material that another renderer owns. Asking for its own therefore makes a further copy and
  // leaves the original's slot alone.
  Material* own = renderer->Material();
  GameObject* copy = Instantiate(original);
  auto* copied = copy->GetComponent<MeshRenderer>();
  EXPECT_EQ(copied->SharedMaterial(), own);
  EXPECT_NE(copied->Material(), own);
  EXPECT_EQ(renderer->SharedMaterial(), own);
}

TEST_F(RendererMaterialTest, WorldBoundsFollowTheMeshAndTransform) {
  GameObject* object = GameObject::Create("Box");
  auto* renderer = object->AddComponent<MeshRenderer>();
  object->GetTransform()->SetPosition(Vector3(10, 0, 0));
  EXPECT_EQ(renderer->Bounds(), Bounds(Vector3(10, 0, 0), Vector3()));  // nothing to draw
  Mesh mesh("Cube");
  // Two opposite corners are enough to give a local box from -1 to 1 on each axis.
  mesh.SetVertices({{-1, -1, -1}, {1, 1, 1}});
  object->AddComponent<MeshFilter>()->SetSharedMesh(&mesh);
  object->GetTransform()->SetLocalScale(Vector3(2, 1, 1));
  // Scaling makes the extents (2, 1, 1), and the quarter turn about y swaps x and z, giving (1, 1,
  // 2). The centre stays at x = 10 because the local box is centred on the origin. Rotation is not
  // exact in floats, hence the tolerance.
  object->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  Bounds world = renderer->Bounds();
  EXPECT_NEAR(world.Center().x, 10.0f, 1e-4f);
  EXPECT_NEAR(world.Extents().x, 1.0f, 1e-4f);
  EXPECT_NEAR(world.Extents().z, 2.0f, 1e-4f);
}

TEST_F(RendererMaterialTest, SceneFilesRoundTripSlotsByResourcePath) {
  // The asset files are written under the World's resource path before the scene that names them
  // is built. Scene text refers to them relative to that path and without the extension.
  const std::string root = GetWorld().Settings().resources_path;
  ASSERT_TRUE(FileUtil::CreateDirectories(root + "/Props"));
  ASSERT_TRUE(FileUtil::WriteFileAtomic(root + "/Props/glass.json",
                                        R"({"type": "Material", "fields": {}})"));
  ASSERT_TRUE(FileUtil::WriteFileAtomic(
      root + "/Props/cube.json", R"({"type": "Mesh", "fields": {"vertices": [[0, 0, 0]]}})"));
  Scene* scene = SceneManager::CreateScene("Props");
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, R"({"objects": [{"name": "Lamp", "components": [
      {"type": "MeshFilter", "fields": {"sharedMesh": "Props/cube"}},
      {"type": "MeshRenderer",
       "fields": {"materials": ["Props/glass", null], "sortingOrder": 2}}]}]})",
                                       "test"));
  auto* renderer = scene->FindByPath("/Lamp")->GetComponent<MeshRenderer>();
  // The slot holds the very object that Resources::Load returns for the path, not a separate one.
  EXPECT_EQ(renderer->SharedMaterial(), Resources::Load<Material>("Props/glass"));
  // The null entry counts as a slot.
  EXPECT_EQ(renderer->MaterialCount(), 2);
  EXPECT_EQ(scene->FindByPath("/Lamp")->GetComponent<MeshFilter>()->SharedMesh()->VertexCount(), 1);
  nlohmann::json components = SceneFile::Write(*scene)["objects"][0]["components"];
  EXPECT_EQ(components[0]["fields"]["sharedMesh"], "Props/cube");
  // Assets are written back as their paths, and the empty slot stays as null, so the slots keep
  // their positions after a reload.
  EXPECT_EQ(components[1]["fields"]["materials"],
            nlohmann::json::parse(R"(["Props/glass", null])"));
  EXPECT_EQ(components[1]["fields"]["sortingOrder"], 2);
}

}  // namespace
}  // namespace engine
