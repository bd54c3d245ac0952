// The halo shell: one sub-mesh combined from the active meshes under its parent, enlarged
// about its own pivot, hidden until shown, and its value saved.
#include "game/scenefx/meshes/HaloShell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/motion/JitterRotator.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Supplies a small group with known vertices and a shell configured before it wakes, so that
// combined positions and counts can be checked exactly.
class HaloShellTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    triangle_.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    triangle_.SetTriangles({0, 1, 2});
    two_parts_.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // The second sub-mesh must exist before triangles are assigned to index 1. The two triangles
    // share an edge and together form a unit square.
    two_parts_.SetSubMeshCount(2);
    two_parts_.SetTriangles({0, 1, 2}, 0);
    two_parts_.SetTriangles({1, 3, 2}, 1);
    MakeGameScene();
  }

  // A group: a plain part at x = 2, a two-material part at y = 3 and an inactive part.
  GameObject* MakeGroup() {
    GameObject* group = GameObject::CreateIn(game_scene_, "Statue");
    GameObject* arm = GameObject::Create("Arm", group->GetTransform());
    arm->GetTransform()->SetLocalPosition({2, 0, 0});
    arm->AddComponent<engine::MeshFilter>()->SetSharedMesh(&triangle_);
    GameObject* head = GameObject::Create("Head", group->GetTransform());
    head->GetTransform()->SetLocalPosition({0, 3, 0});
    head->AddComponent<engine::MeshFilter>()->SetSharedMesh(&two_parts_);
    GameObject* hidden = GameObject::Create("Spare", group->GetTransform());
    hidden->AddComponent<engine::MeshFilter>()->SetSharedMesh(&triangle_);
    // Shares the arm's mesh but is inactive, so any contribution from it would show up as 3 extra
    // vertices and 1 extra triangle.
    hidden->SetActive(false);
    return group;
  }

  // With a null mesh the shell combines the group's meshes; otherwise it uses the one given.
  HaloShell* AddShell(GameObject* group, float scale = 1.0f, engine::Mesh* mesh = nullptr) {
    GameObject* object = GameObject::Create("Halo");
    // Awake reads the material, scale and mesh once, so they must all be set before the object
    // becomes active.
    object->SetActive(false);  // wakes once configured
    object->GetTransform()->SetParent(group->GetTransform(), false);
    HaloShell* shell = object->AddComponent<HaloShell>();
    shell->SetHaloMaterial(&halo_);
    shell->SetScale(scale);
    shell->SetShellMesh(mesh);
    object->SetActive(true);
    return shell;
  }

  engine::Mesh triangle_{"Triangle"};
  engine::Mesh two_parts_{"TwoParts"};
  engine::Shader shader_{"Halo"};
  engine::Material halo_{&shader_};
};

// The default scale of 1 keeps the enlargement out of the comparison.
TEST_F(HaloShellTest, CombinesTheActiveGroupIntoOneSubMeshInItsOwnSpace) {
  HaloShell* shell = AddShell(MakeGroup());
  engine::Mesh* mesh = shell->ShellMesh();
  ASSERT_NE(mesh, nullptr);
  // Each sub-mesh entry brings its mesh's vertices; the inactive part is left out.
  EXPECT_EQ(mesh->VertexCount(), 3 + 4 + 4);
  EXPECT_EQ(mesh->SubMeshCount(), 1);
  // One triangle comes from the arm and one from each of the head's two sub-meshes.
  EXPECT_EQ(mesh->TriangleCount(), 3);
  // The arm's entry comes first and fills indices 0 to 2. The head's first entry follows at 3 to
  // 6, so index 6 is its fourth vertex.
  EXPECT_EQ(mesh->Vertices()[1], (Vector3{3, 0, 0}));  // the arm's (1, 0, 0) at x = 2
  EXPECT_EQ(mesh->Vertices()[6], (Vector3{1, 4, 0}));  // the head's (1, 1, 0) at y = 3
  auto* renderer = shell->GetComponent<engine::MeshRenderer>();
  EXPECT_FALSE(renderer->Enabled());
  // The renderer must hold the shell's copy, because writing the value to the shared material
  // would change every other user of it.
  EXPECT_NE(renderer->SharedMaterial(), &halo_);
  EXPECT_EQ(renderer->SharedMaterial(), shell->MaterialInstance());
  EXPECT_EQ(shell->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));  // scale 1 coincides

  // Sent by name, which also checks that RegisterType exposes both messages.
  shell->GetGameObject()->SendMessage("Show");
  EXPECT_TRUE(renderer->Enabled());
  shell->GetGameObject()->SendMessage("Hide");
  EXPECT_FALSE(renderer->Enabled());
}

// The group has meshes to combine, so the unchanged pointer and the vertex count of 3 show that a
// given mesh skips that step.
TEST_F(HaloShellTest, AGivenMeshIsUsedUnchangedAndTheShellIsEnlargedAboutItsPivot) {
  HaloShell* shell = AddShell(MakeGroup(), 1.1f, &triangle_);
  EXPECT_EQ(shell->ShellMesh(), &triangle_);
  EXPECT_EQ(shell->GetComponent<engine::MeshFilter>()->SharedMesh(), &triangle_);
  EXPECT_EQ(triangle_.VertexCount(), 3);
  EXPECT_FLOAT_EQ(shell->GetTransform()->LocalScale().y, 1.1f);
  // Only the scale may change: an offset here would shift the shell away from the group.
  EXPECT_EQ(shell->GetTransform()->LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(HaloShellTest, TheValueComesBackWithTheSave) {
  HaloShell* shell = AddShell(MakeGroup());
  shell->SetValue(0.75f);
  std::string xml = SavedGameScene();
  // The scene is rebuilt from nothing, so 0.75 can only come back through the saved text.
  Restart();
  MakeGameScene();
  shell = AddShell(MakeGroup());
  // Before loading, the new shell has applied its default of 0, which proves that the later value
  // comes from the load.
  EXPECT_FLOAT_EQ(shell->MaterialInstance()->GetFloat(JitterRotator::kDefaultProperty), 0.0f);
  LoadGameScene(xml);
  EXPECT_FLOAT_EQ(shell->Value(), 0.75f);
  // Checking the material as well as Value shows that LoadState passed the restored number on to
  // the shader property.
  EXPECT_FLOAT_EQ(shell->MaterialInstance()->GetFloat(JitterRotator::kDefaultProperty), 0.75f);
}

}  // namespace
}  // namespace cindral
