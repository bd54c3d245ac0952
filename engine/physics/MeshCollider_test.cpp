#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Near_test.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using math_test::Near;

class MeshColliderTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    // A 2 x 2 quad at z = 0 facing -z; uv (0, 0) at the bottom left, (1, 1) at the top right.
    mesh_ = std::make_unique<Mesh>("Quad");
    mesh_->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh_->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh_->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    collider_ = GameObject::Create("Surface")->AddComponent<MeshCollider>();
    collider_->SetSharedMesh(mesh_.get());
  }
  std::unique_ptr<Mesh> mesh_;
  MeshCollider* collider_ = nullptr;
};

TEST_F(MeshColliderTest, HitsReportTriangleBarycentricAndTextureCoordinate) {
  RaycastHit hit;
  ASSERT_TRUE(collider_->Raycast(Ray({0.5f, 0.2f, -3}, {0, 0, 1}), hit, 100.0f));
  EXPECT_EQ(hit.collider.Get(), collider_);
  EXPECT_EQ(hit.triangle_index, 1);  // below the diagonal from (-1, -1) to (1, 1)
  const Vector3& w = hit.barycentric_coordinate;
  EXPECT_NEAR(w.x + w.y + w.z, 1.0f, 1e-6f);
  // The weights rebuild the point from the triangle's corners (0, 2, 3).
  Vector3 rebuilt = Vector3(-1, -1, 0) * w.x + Vector3(1, 1, 0) * w.y + Vector3(1, -1, 0) * w.z;
  EXPECT_TRUE(Near(rebuilt, hit.point));
  EXPECT_TRUE(Near(Vector3(hit.texture_coord), {0.75f, 0.6f, 0}));

  // Primitive hits carry no triangle.
  EXPECT_FALSE(collider_->Raycast(Ray({0.5f, 0.2f, -3}, {0, 0, 1}), hit, 2.9f));
  EXPECT_EQ(hit.triangle_index, -1);
}

TEST_F(MeshColliderTest, WithoutAMeshNothingIsHit) {
  collider_->SetSharedMesh(nullptr);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -3}, {0, 0, 1})));
  EXPECT_TRUE(Near(collider_->Bounds().Size(), Vector3::Zero()));

  // A mesh asset that goes away reads as none.
  auto other = std::make_unique<Mesh>();
  other->SetVertices(mesh_->Vertices());
  other->SetTriangles(mesh_->Triangles());
  collider_->SetSharedMesh(other.get());
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, -3}, {0, 0, 1})));
  other.reset();
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -3}, {0, 0, 1})));
}

TEST_F(MeshColliderTest, ClosestPointIsOnTheSurface) {
  collider_->GetTransform()->SetLocalScale({2, 1, 1});
  EXPECT_TRUE(Near(collider_->ClosestPoint({5, 0.5f, -4}), {2, 0.5f, 0}));
  EXPECT_TRUE(Near(collider_->ClosestPoint({0.3f, 0.2f, 1}), {0.3f, 0.2f, 0}));
}

TEST_F(MeshColliderTest, MeshFieldsFromDataAndBadIndices) {
  std::unique_ptr<Object> made = TypeRegistry::Global().Create("Mesh");
  auto* mesh = dynamic_cast<Mesh*>(made.get());
  ASSERT_NE(mesh, nullptr);
  // Keys apply in any order; the triangles may come before the vertices.
  ApplyJsonFields(*mesh, nlohmann::json::parse(R"({
      "triangles": [0, 1, 2, 0, 2, 7, 1],
      "vertices": [[-1, -1, 0], [-1, 1, 0], [1, 1, 0], [1, -1, 0]]})"),
                  ReferenceCodec{}, "quad");
  EXPECT_EQ(mesh->VertexCount(), 4);
  EXPECT_EQ(mesh->TriangleCount(), 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "not a multiple of 3"));
  EXPECT_TRUE(Near(mesh->Bounds().Center(), Vector3::Zero()));
  EXPECT_TRUE(Near(mesh->Bounds().Size(), {2, 2, 0}));
  EXPECT_TRUE(mesh->IsValidTriangle(0));
  EXPECT_FALSE(mesh->IsValidTriangle(1));

  // The triangle naming vertex 7 is skipped, with one warning however often it is met.
  collider_->SetSharedMesh(mesh);
  EXPECT_TRUE(Physics::Raycast(Ray({-0.5f, 0.5f, -3}, {0, 0, 1})));
  EXPECT_FALSE(Physics::Raycast(Ray({0.5f, -0.5f, -3}, {0, 0, 1})));
  EXPECT_FALSE(Physics::Raycast(Ray({0.6f, -0.5f, -3}, {0, 0, 1})));
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 2) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "1 of 2 triangles"));
}

}  // namespace
}  // namespace engine
