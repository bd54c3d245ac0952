/*
 * Exercises Mesh on small hand-made geometry, from submesh lists and colours to combining, blend
 * shapes and nearest-vertex distance. Each test builds its own unit quad with corners (0,0,0),
 * (0,1,0), (1,1,0), (1,0,0) in that order, so the expected indices and positions can be read off
 * it. Where calls are meant to fail, a LogCapture is opened before them and its count is compared
 * afterwards, so a call moved across that line changes the result.
 */
#include "engine/physics/Mesh.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/base/Log.h"
#include "engine/math/Near_test.h"

namespace engine {
namespace {

// A unit quad in the xy plane, two triangles facing -z.
std::unique_ptr<Mesh> UnitQuad(const std::string& name = "Quad") {
  auto mesh = std::make_unique<Mesh>(name);
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  // The edges (0,1,0) and (1,1,0) of the first triangle have the cross product (0,0,-1), the
  // facing that the normals test expects.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

TEST(MeshTest, SubMeshesSplitTheTriangleList) {
  std::unique_ptr<Mesh> quad = UnitQuad();
  Mesh& mesh = *quad;
  mesh.SetSubMeshCount(2);
  // Submesh 1 is filled before submesh 0, yet Triangles() must list submesh 0 first: the joined
  // list follows the index, not the order of the calls.
  mesh.SetTriangles({0, 2, 3}, 1);
  mesh.SetTriangles({0, 1, 2, 7}, 0);  // a trailing partial triangle is dropped
  // The submesh hands its list back as given, stray 7 included. Only the joined list leaves it
  // out, so 3 + 3 = 6 indices remain.
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 7}));
  EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  LogCapture log;
  // With two submeshes the valid indices are 0 and 1, so writing to 2 and reading from -1 are both
  // errors.
  mesh.SetTriangles({0, 1, 2}, 2);
  EXPECT_TRUE(mesh.GetTriangles(-1).empty());
  EXPECT_EQ(log.Count(LogLevel::kError), 2);
  // Shrinking drops submesh 1 together with its triangles; they are not folded into submesh 0.
  mesh.SetSubMeshCount(1);
  EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
}

TEST(MeshTest, ColoursReadAsFloatsOrBytes) {
  std::unique_ptr<Mesh> quad = UnitQuad();
  Mesh& mesh = *quad;
  mesh.SetColors32({{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 0, 0}, {255, 255, 255, 255}});
  EXPECT_EQ(mesh.Colors()[0], Color::Red());
  // 128 / 255 is about 0.502 and has no exact float, hence the tolerance. Reading back as bytes
  // must still give exactly 128.
  EXPECT_NEAR(mesh.Colors()[1].a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(mesh.Colors32()[1], Color32(0, 255, 0, 128));
}

TEST(MeshTest, RecalculatedNormalsAreAreaWeightedAndSkipBadTriangles) {
  std::unique_ptr<Mesh> quad = UnitQuad();
  Mesh& mesh = *quad;
  // Index 9 is past the four vertices. The whole triangle must be skipped, so that vertices 0 and
  // 1 keep a clean -z normal.
  mesh.SetTriangles({0, 1, 2, 0, 2, 3, 0, 1, 9});
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.Normals().size(), 4u);
  for (const Vector3& n : mesh.Normals()) EXPECT_TRUE(math_test::Near(n, Vector3(0, 0, -1)));

  // A fold: the big triangle's face outweighs the small one on the shared vertex.
  Mesh fold("Fold");
  // On vertex 0 the cross products are (0,0,-16) for the big triangle and (0,-4,0) for the small
  // one. Their sum normalises to z = -0.97, while an unweighted mean would give only -0.71 and
  // fail the check.
  fold.SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 1}});
  fold.SetTriangles({0, 2, 1, 0, 1, 3});
  fold.RecalculateNormals();
  EXPECT_LT(fold.Normals()[0].z, -0.9f);
  // Vertex 2 belongs to the big triangle alone, so nothing tilts its normal.
  EXPECT_EQ(fold.Normals()[2], Vector3(0, 0, -1));
}

TEST(MeshTest, CombineMeshesPlacesEachInstanceAndJoinsOrSplits) {
  std::unique_ptr<Mesh> quad_a = UnitQuad("A");
  Mesh& a = *quad_a;
  a.SetColors({Color::Red(), Color::Red(), Color::Red(), Color::Red()});
  std::unique_ptr<Mesh> quad_b = UnitQuad("B");
  Mesh& b = *quad_b;
  CombineInstance parts[] = {{&a, 0, Matrix4x4::Identity()},
                             {&b, 0, Matrix4x4::Translate(Vector3(5, 0, 0))}};
  Mesh merged("Merged");
  merged.CombineMeshes(parts);
  EXPECT_EQ(merged.VertexCount(), 8);
  EXPECT_EQ(merged.SubMeshCount(), 1);
  // Vertex 6 is b's third corner (4 + 2), which is (1,1,0) moved by 5 along x.
  EXPECT_EQ(merged.Vertices()[6], Vector3(6, 1, 0));
  EXPECT_EQ(merged.GetTriangles(0)[6], 4);        // b's indices follow a's vertices
  EXPECT_EQ(merged.Colors()[5], Color::White());  // b had no colours
  EXPECT_EQ(merged.Bounds().Max(), Vector3(6, 1, 0));

  Mesh split("Split");
  // With both flags false each instance keeps a submesh of its own and its matrix is ignored, so
  // b's corner stays at (1,1,0).
  split.CombineMeshes(parts, false, false);
  EXPECT_EQ(split.SubMeshCount(), 2);
  EXPECT_EQ(split.Vertices()[6], Vector3(1, 1, 0));

  LogCapture log;
  // The null mesh and submesh 3 of a one-submesh mesh are skipped with a warning each. The four
  // vertices of b that are left replace the eight from the previous combine.
  CombineInstance bad[] = {{nullptr, 0, {}}, {&a, 3, {}}, {&b, 0, {}}};
  split.CombineMeshes(bad);
  EXPECT_EQ(split.VertexCount(), 4);
  EXPECT_EQ(log.Count(LogLevel::kWarning), 2);
}

TEST(MeshTest, BlendShapesNeedADeltaPerVertexAndUniqueNames) {
  std::unique_ptr<Mesh> quad = UnitQuad();
  Mesh& mesh = *quad;
  LogCapture log;
  EXPECT_TRUE(mesh.AddBlendShapeFrame("Open", 100, std::vector<Vector3>(4, Vector3(0, 0, 1))));
  // Three deltas cannot cover four vertices; the next call has the right count and is refused for
  // its repeated name.
  EXPECT_FALSE(mesh.AddBlendShapeFrame("Short", 100, std::vector<Vector3>(3)));
  EXPECT_FALSE(mesh.AddBlendShapeFrame("Open", 100, std::vector<Vector3>(4)));
  EXPECT_EQ(mesh.BlendShapeCount(), 1);
  EXPECT_EQ(mesh.GetBlendShapeIndex("Open"), 0);
  EXPECT_EQ(mesh.GetBlendShapeIndex("Shut"), -1);
  EXPECT_EQ(mesh.GetBlendShapeName(1), "");
  EXPECT_EQ(log.Count(LogLevel::kError), 3);
}

TEST(MeshTest, TheNearestVertexIsMeasuredWherePlacedAndAnEmptyMeshIsFarthest) {
  std::unique_ptr<Mesh> quad = UnitQuad();
  // Scaling comes before moving: the corner (1,1,0) becomes (2,2,0) and then (12,2,0).
  const Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Quaternion::Identity(), {2, 2, 2});
  struct Case {
    Matrix4x4 to_world;
    Vector3 point;
    float distance;
  };
  const Case cases[] = {
      {Matrix4x4::Identity(), {0, 0, 0}, 0.0f},  // on a vertex
      {Matrix4x4::Identity(), {1, 1, 2}, 2.0f},  // in front of the far corner
      {Matrix4x4::Identity(), {4, 5, 0}, 5.0f},  // beyond it
      {moved, {12, 2, 0}, 0.0f},                 // the far corner, scaled and moved
      {moved, {0, 0, 0}, 10.0f},                 // the near corner of the moved quad
  };
  for (const Case& c : cases)
    EXPECT_NEAR(quad->NearestVertexDistance(c.to_world, c.point), c.distance, 1e-5f) << c.point;
  Mesh empty("Empty");
  // The largest float makes an empty mesh lose to one with vertices when distances are compared.
  EXPECT_EQ(empty.NearestVertexDistance(Matrix4x4::Identity(), {0, 0, 0}),
            std::numeric_limits<float>::max());
}

TEST(MeshTest, ACopyIsIndependent) {
  std::unique_ptr<Mesh> quad = UnitQuad();
  Mesh& mesh = *quad;
  mesh.SetSubMeshCount(2);
  std::unique_ptr<Mesh> copy = Mesh::Copy(mesh);
  // Emptying the copy must leave the source's four vertices alone, and the copy's own submesh
  // count survives it.
  copy->SetVertices({});
  EXPECT_EQ(mesh.VertexCount(), 4);
  EXPECT_EQ(copy->SubMeshCount(), 2);
  EXPECT_EQ(copy->Name(), "Quad");
}

}  // namespace
}  // namespace engine
