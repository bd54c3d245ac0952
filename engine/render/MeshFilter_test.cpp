/*
 * Checks that MeshFilter hands out a private copy of its mesh, and that SkinnedMeshRenderer
 * validates blend shape weights, both on a mesh of one triangle.
 */
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class MeshFilterTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    mesh_.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh_.SetTriangles({0, 1, 2});
  }
  Mesh mesh_{"Leaf"};
};

TEST_F(MeshFilterTest, MeshCopiesOnFirstAccessAndLeavesTheSharedOne) {
  auto* filter = GameObject::Create("Plant")->AddComponent<MeshFilter>();
  EXPECT_EQ(filter->GetMesh(), nullptr);
  filter->SetSharedMesh(&mesh_);
  Mesh* own = filter->GetMesh();
  ASSERT_NE(own, &mesh_);
  EXPECT_EQ(own->Name(), "Leaf Instance");
  EXPECT_EQ(filter->GetMesh(), own);
  // The copy has replaced the shared mesh in the filter, so both accessors agree.
  EXPECT_EQ(filter->SharedMesh(), own);
  own->SetVertices({});
  EXPECT_EQ(mesh_.VertexCount(), 3);
}

TEST_F(MeshFilterTest, BlendShapeWeightsCheckTheMeshsShapes) {
  // One offset per vertex, hence three.
  ASSERT_TRUE(mesh_.AddBlendShapeFrame("Curl", 100, std::vector<Vector3>(3, Vector3(0, 0, 1))));
  auto* skin = GameObject::Create("Cat")->AddComponent<SkinnedMeshRenderer>();
  skin->SetBlendShapeWeight(0, 40.0f);  // no mesh yet
  skin->SetSharedMesh(&mesh_);
  EXPECT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
  skin->SetBlendShapeWeight(0, 40.0f);
  skin->SetBlendShapeWeight(1, 10.0f);
  skin->SetBlendShapeWeight(0, NAN);
  EXPECT_EQ(skin->GetBlendShapeWeight(0), 40.0f);
  EXPECT_EQ(skin->GetBlendShapeWeight(-1), 0.0f);
  // The four errors are the weight set with no mesh, shape index 1, the NaN weight and the read at
  // index -1.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 4);
  EXPECT_EQ(skin->LocalBoundsBox(), mesh_.Bounds());
  // Explicit local bounds take the place of the mesh's.
  skin->SetLocalBounds(Bounds(Vector3(), Vector3(4, 4, 4)));
  EXPECT_EQ(skin->Bounds().Size(), Vector3(4, 4, 4));
}

}  // namespace
}  // namespace engine
