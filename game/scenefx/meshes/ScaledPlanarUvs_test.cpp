// Uvs that follow the object's stretch along z, recomputed only when the scale moves.
#include "game/scenefx/meshes/ScaledPlanarUvs.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class ScaledPlanarUvsTest : public engine::testing::EngineTest {};

TEST_F(ScaledPlanarUvsTest, UvsFollowTheZScaleAndStayWhileItHolds) {
  MakeScene();
  engine::Mesh mesh{"Plank"};
  mesh.SetVertices({{1, 0, 2}, {-1, 5, 0.5f}});
  engine::GameObject* object = engine::GameObject::Create("Plank");
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(&mesh);
  object->GetTransform()->SetLocalScale({1, 1, 2});
  object->AddComponent<ScaledPlanarUvs>();
  Step();
  engine::Mesh* own = object->GetComponent<engine::MeshFilter>()->GetMesh();
  ASSERT_NE(own, &mesh);
  ASSERT_EQ(own->Uv().size(), 2u);
  EXPECT_EQ(own->Uv()[0], (engine::Vector2{2, 4}));
  EXPECT_EQ(own->Uv()[1], (engine::Vector2{-2, 1}));
  EXPECT_TRUE(mesh.Uv().empty());

  struct Case {
    float z;
    float first_u;  // what the first vertex shows afterwards
  };
  // A change below the tolerance keeps the old uvs; a real one recomputes.
  const Case cases[] = {{2.00005f, 2.0f}, {3.0f, 3.0f}};
  for (const Case& c : cases) {
    object->GetTransform()->SetLocalScale({1, 1, c.z});
    Step();
    EXPECT_FLOAT_EQ(own->Uv()[0].x, c.first_u) << c.z;
  }
}

}  // namespace
}  // namespace cindral
