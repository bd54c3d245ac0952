/*
 * Checks the collider drawing by the commands it leaves in the graphics log: which blocks were
 * opened, with what mode and vertices, and how often a material was activated. The fixture gives
 * each test a scene and a finished Step before it draws. The expected counts follow from the unit
 * tables, so a change to the steps or rings of the shapes changes the numbers here too. Capsule
 * geometry is tested apart from the drawing, on the points CapsulePoints writes.
 */
#include "game/platform/ColliderVisualiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Near_test.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::GraphicsCommand;
using engine::GraphicsCommandKind;
using engine::Vector3;
using engine::math_test::Near;

// Mean of one polygon's points. The group must not be empty, as its size is the divisor.
Vector3 Centroid(std::span<const Vector3> points, std::span<const int> group) {
  Vector3 sum;
  for (int i : group) sum = sum + points[i];
  return sum * (1.0f / static_cast<float>(group.size()));
}

// Every polygon of the table faces away from the shape's axis (or centre).
void ExpectOutward(std::span<const Vector3> points, std::span<const int> table, size_t n,
                   bool about_axis) {
  ASSERT_EQ(table.size() % n, 0u);
  for (size_t i = 0; i < table.size(); i += n) {
    std::span<const int> group = table.subspan(i, n);
    // The cross product of two edges from the first corner gives a normal whose sign depends on
    // the winding. The shapes sit around the origin, so the centroid itself serves as the outward
    // direction, and a positive dot product means the polygon faces out.
    Vector3 normal =
        Vector3::Cross(points[group[1]] - points[group[0]], points[group[2]] - points[group[0]]);
    Vector3 out = Centroid(points, group);
    if (about_axis) out.y = 0.0f;
    EXPECT_GT(Vector3::Dot(normal, out), 0.0f) << "polygon " << i / n;
  }
}

class ColliderVisualiserTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    Step();
  }
  // Returns copies, so the result does not depend on what the log holds later.
  std::vector<GraphicsCommand> Of(GraphicsCommandKind kind) {
    std::vector<GraphicsCommand> out;
    for (const GraphicsCommand* c : engine::GraphicsLog::Current()->OfKind(kind)) out.push_back(*c);
    return out;
  }
  // Three different sizes make a mix-up of axes visible, and the offset shows whether the
  // transform was applied.
  engine::BoxCollider* MakeBox() {
    auto* box = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(2, 4, 6));
    box->GetTransform()->SetPosition(Vector3(10, 0, 0));
    return box;
  }
};

TEST_F(ColliderVisualiserTest, TheUnitTablesDescribeClosedShapesWoundOutward) {
  // The sizes add up as 6 faces of 4 indices, 16 steps of 2 points, 16 sides of 4, 16 * 4 + 1
  // points, 48 quads of 4 and 16 triangles of 3.
  EXPECT_EQ(ColliderVisualiser::UnitBoxCorners().size(), 8u);
  EXPECT_EQ(ColliderVisualiser::BoxFaces().size(), 24u);
  EXPECT_EQ(ColliderVisualiser::UnitCylinder().size(), 32u);
  EXPECT_EQ(ColliderVisualiser::CylinderQuads().size(), 64u);
  EXPECT_EQ(ColliderVisualiser::UnitHemisphere().size(), 65u);
  EXPECT_EQ(ColliderVisualiser::HemisphereQuads().size(), 192u);
  EXPECT_EQ(ColliderVisualiser::PoleTriangles().size(), 48u);
  ExpectOutward(ColliderVisualiser::UnitBoxCorners(), ColliderVisualiser::BoxFaces(), 4, false);
  ExpectOutward(ColliderVisualiser::UnitCylinder(), ColliderVisualiser::CylinderQuads(), 4, true);
  ExpectOutward(ColliderVisualiser::UnitHemisphere(), ColliderVisualiser::HemisphereQuads(), 4,
                false);
  ExpectOutward(ColliderVisualiser::UnitHemisphere(), ColliderVisualiser::PoleTriangles(), 3,
                false);
  // The cylinder starts at -Z and turns toward +X; the hemisphere ends on its pole.
  EXPECT_TRUE(Near(ColliderVisualiser::UnitCylinder()[0], Vector3(0, -0.5f, -1)));
  EXPECT_TRUE(Near(ColliderVisualiser::UnitCylinder()[1], Vector3(0, 0.5f, -1)));
  // Point 2 is the bottom of step 1, at x = sin 22.5 degrees, about 0.38.
  EXPECT_GT(ColliderVisualiser::UnitCylinder()[2].x, 0.0f);
  EXPECT_TRUE(Near(ColliderVisualiser::UnitHemisphere()[64], Vector3(0, 1, 0)));
  for (const Vector3& p : ColliderVisualiser::UnitHemisphere()) {
    EXPECT_NEAR(p.Magnitude(), 1.0f, 1e-5f);
    // The last ring lies 90 degrees from the pole, where a float cosine is only close to 0, hence
    // the small negative margin.
    EXPECT_GE(p.y, -1e-6f);
  }
}

TEST_F(ColliderVisualiserTest, ABoxPassWithoutEdgeAlphaDrawsOnlyItsFacesInTheWorld) {
  engine::BoxCollider* box = MakeBox();
  // With edge alpha 0 SetMaterial returns false, so the edges add neither a block nor a pass to
  // the log.
  ColliderVisualiser::DrawBoxColliders({box}, false, engine::Color::Red(), 0.0f,
                                       engine::Color::Blue(), 0.5f);
  std::vector<GraphicsCommand> drawn = Of(GraphicsCommandKind::kImmediate);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].mode, engine::GL::kQuads);
  ASSERT_EQ(drawn[0].vertices.size(), 24u);
  // Unit corner (0.5, -0.5, -0.5) times the size (2, 4, 6) is (1, -2, -3), and the position adds
  // 10 to X.
  EXPECT_TRUE(Near(drawn[0].vertices[0], Vector3(11, -2, -3)));  // corner 0 of the box
  std::vector<GraphicsCommand> passes = Of(GraphicsCommandKind::kSetPass);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].material.shader, ColliderVisualiser::kShaderName);
}

TEST_F(ColliderVisualiserTest, BothBoxPassesDrawEveryEdgeTwiceAndFaceOnce) {
  engine::BoxCollider* box = MakeBox();
  // The null entry has to be passed over, which leaves two boxes to count.
  ColliderVisualiser::DrawBoxColliders({box, nullptr, box}, true, engine::Color::Red(), 1.0f,
                                       engine::Color::Blue(), 0.5f);
  std::vector<GraphicsCommand> drawn = Of(GraphicsCommandKind::kImmediate);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].mode, engine::GL::kLines);
  // Per box, 6 faces of 4 lines with 2 ends make 48 vertices; each of the 12 edges borders two
  // faces.
  EXPECT_EQ(drawn[0].vertices.size(), 2u * 48u);
  EXPECT_EQ(drawn[1].mode, engine::GL::kQuads);
  EXPECT_EQ(drawn[1].vertices.size(), 2u * 24u);
  std::vector<GraphicsCommand> passes = Of(GraphicsCommandKind::kSetPass);
  // The two passes differ in colour and alpha, so the second set-up is no repeat of the first.
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].material.shader, ColliderVisualiser::kOverlayShaderName);
}

TEST_F(ColliderVisualiserTest, TheSameSetUpTwiceInAFrameActivatesTheMaterialOnce) {
  engine::BoxCollider* box = MakeBox();
  for (int i = 0; i < 2; ++i)
    ColliderVisualiser::DrawBoxColliders({box}, false, engine::Color::Red(), 0.5f,
                                         engine::Color::Red(), 0.5f);
  // Four set-ups with equal values in one frame: the first activates the material, the other three
  // just return true, and each pass still opens its own block.
  EXPECT_EQ(Of(GraphicsCommandKind::kSetPass).size(), 1u);
  EXPECT_EQ(Of(GraphicsCommandKind::kImmediate).size(), 4u);
  // A new frame, a new colour or a new alpha activates it again.
  EXPECT_TRUE(ColliderVisualiser::SetMaterial(false, engine::Color::Green(), 0.5f));
  EXPECT_TRUE(ColliderVisualiser::SetMaterial(false, engine::Color::Green(), 0.25f));
  EXPECT_FALSE(ColliderVisualiser::SetMaterial(false, engine::Color::Green(), 0.0f));
  // One from the drawing, one for green at 0.5 and one for green at 0.25; alpha 0 adds none.
  EXPECT_EQ(Of(GraphicsCommandKind::kSetPass).size(), 3u);
  Step();
  EXPECT_TRUE(ColliderVisualiser::SetMaterial(false, engine::Color::Green(), 0.25f));
  // After Step the log counts afresh. The values are the same as before, so it is the new frame
  // that activates the material again.
  ASSERT_EQ(Of(GraphicsCommandKind::kSetPass).size(), 1u);
  // The colour's own alpha is replaced by the pass's.
  EXPECT_FLOAT_EQ(ColliderVisualiser::MaterialOf(false)->GetColor("_Color").a, 0.25f);
}

TEST_F(ColliderVisualiserTest, CollidersOfAnotherKindAreSkipped) {
  auto* sphere = engine::GameObject::Create("Ball")->AddComponent<engine::SphereCollider>();
  ColliderVisualiser::DrawBoxColliders({sphere}, false, engine::Color::Red(), 1.0f,
                                       engine::Color::Red(), 1.0f);
  ColliderVisualiser::DrawCapsuleColliders({sphere}, false, engine::Color::Red(), 1.0f,
                                           engine::Color::Red(), 1.0f);
  ColliderVisualiser::DrawMeshColliderEdges({sphere});
  // Blocks may be opened for the skipped sphere, but none of them may hold a vertex.
  for (const GraphicsCommand& c : Of(GraphicsCommandKind::kImmediate))
    EXPECT_TRUE(c.vertices.empty());
  ColliderVisualiser::DrawBoxColliders({}, false, engine::Color::Red(), 1.0f, engine::Color::Red(),
                                       1.0f);
}

TEST_F(ColliderVisualiserTest, ACapsuleAlongZOnAScaledObjectTakesItsRadiusFromXAndZ) {
  auto* capsule = engine::GameObject::Create("Pill")->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(4.0f);
  capsule->SetDirection(2);
  // Three different factors show which one is used where: the radius takes max(2, 3) = 3 and the
  // length takes Y's 1, although the capsule lies along Z.
  capsule->GetTransform()->SetLocalScale(Vector3(2, 1, 3));
  std::vector<Vector3> cylinder(32), upper(65), lower(65);
  ASSERT_TRUE(ColliderVisualiser::CapsulePoints(*capsule, cylinder, upper, lower));
  // Radius factor 3 and height factor 1: r = 1.5, half length h = 2 - 1.5.
  EXPECT_TRUE(Near(upper[64], Vector3(0, 0, 0.5f + 1.5f)));
  EXPECT_TRUE(Near(lower[64], Vector3(0, 0, -2.0f)));
  // The cylinder has points on its two end rings only, at z = 0.5 or -0.5 and 1.5 away from the
  // axis.
  for (const Vector3& p : cylinder) {
    EXPECT_NEAR(std::abs(p.z), 0.5f, 1e-5f);
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.5f, 1e-5f);
  }
}

TEST_F(ColliderVisualiserTest, AShortCapsuleCollapsesItsCylinderToARingWhereTheHalvesMeet) {
  struct Case {
    int direction;
    Vector3 axis;
  };
  // All three axes are tried, since each has its own branch for turning the hemispheres.
  for (const Case& c :
       {Case{0, Vector3(1, 0, 0)}, Case{1, Vector3(0, 1, 0)}, Case{2, Vector3(0, 0, 1)}}) {
    auto* capsule = engine::GameObject::Create("Pill")->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(1.0f);
    // Half the height is 0.75, less than the radius of 1, so the straight part is held at length
    // 0.
    capsule->SetHeight(1.5f);  // under twice the radius
    capsule->SetDirection(c.direction);
    capsule->SetCenter(Vector3(0, 1, 0));
    capsule->GetTransform()->SetPosition(Vector3(5, 0, 0));
    std::vector<Vector3> cylinder(32), upper(65), lower(65);
    ASSERT_TRUE(ColliderVisualiser::CapsulePoints(*capsule, cylinder, upper, lower));
    // The object's position (5, 0, 0) plus the capsule's own centre (0, 1, 0); the object is
    // neither turned nor scaled.
    Vector3 centre(5, 1, 0);
    for (const Vector3& p : cylinder) EXPECT_NEAR(Vector3::Dot(p - centre, c.axis), 0.0f, 1e-5f);
    EXPECT_TRUE(Near(upper[64], centre + c.axis)) << c.direction;
    EXPECT_TRUE(Near(lower[64], centre - c.axis)) << c.direction;
    // The hemispheres' last rings are the ring of the cylinder.
    for (int m = 0; m < 16; ++m) {
      // Index m * 4 + 3 is the ring point of step m that lies 90 degrees from the pole. Without a
      // straight part it has to lie in the plane through the centre, one radius out.
      EXPECT_NEAR(Vector3::Dot(upper[m * 4 + 3] - centre, c.axis), 0.0f, 1e-5f);
      EXPECT_NEAR((upper[m * 4 + 3] - centre).Magnitude(), 1.0f, 1e-5f);
    }
  }
}

TEST_F(ColliderVisualiserTest, ACapsuleDrawsItsEdgesThenItsQuadAndTriangleFaces) {
  auto* capsule = engine::GameObject::Create("Pill")->AddComponent<engine::CapsuleCollider>();
  // Radius and height are left at their defaults, as the vertex counts depend only on the tables.
  ColliderVisualiser::DrawCapsuleColliders({capsule}, false, engine::Color::Red(), 1.0f,
                                           engine::Color::Red(), 0.2f);
  std::vector<GraphicsCommand> drawn = Of(GraphicsCommandKind::kImmediate);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].mode, engine::GL::kLines);
  // 128 for the cylinder, 768 for the bands of both hemispheres and 192 for their pole triangles,
  // 1088 in all.
  EXPECT_EQ(drawn[0].vertices.size(), 16u * 8u + 2u * 48u * 8u + 2u * 16u * 6u);
  EXPECT_EQ(drawn[1].mode, engine::GL::kQuads);
  EXPECT_EQ(drawn[1].vertices.size(), 16u * 4u + 2u * 48u * 4u);
  EXPECT_EQ(drawn[2].mode, engine::GL::kTriangles);
  EXPECT_EQ(drawn[2].vertices.size(), 2u * 16u * 3u);
}

TEST_F(ColliderVisualiserTest, MeshCollidersDrawTheirTrianglesOrTheirBoundsWhenTooBigOrMissing) {
  engine::Mesh small("Small");
  small.SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
  small.SetTriangles({0, 1, 2});
  engine::Mesh broken("Broken");
  broken.SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
  broken.SetTriangles({0, 1, 9});  // reaches past its vertices
  engine::Mesh big("Big");
  // Exactly the capacity, the smallest vertex count that is drawn as bounds.
  big.SetVertices(std::vector<Vector3>(ColliderVisualiser::kMeshVertexCapacity, Vector3(1, 1, 1)));
  auto make = [](engine::Mesh* mesh, Vector3 at) {
    auto* collider = engine::GameObject::Create("Mesh")->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(mesh);
    collider->GetTransform()->SetPosition(at);
    return static_cast<engine::Collider*>(collider);
  };
  std::vector<engine::Collider*> colliders = {make(&small, Vector3(0, 0, 5)),
                                              make(nullptr, Vector3()), make(&big, Vector3()),
                                              make(&broken, Vector3())};
  // No SetMaterial is needed for this check: the three methods only open a block and emit
  // vertices.
  ColliderVisualiser::DrawMeshColliderEdges(colliders);
  ColliderVisualiser::DrawMeshColliderTriangles(colliders);
  ColliderVisualiser::DrawMeshColliderBounds(colliders);
  std::vector<GraphicsCommand> drawn = Of(GraphicsCommandKind::kImmediate);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].mode, engine::GL::kLines);
  // The small mesh gives 3 lines, and each of the other three colliders a box outline of 48
  // vertices, 150 together.
  EXPECT_EQ(drawn[0].vertices.size(), 6u + 3u * 48u);
  EXPECT_TRUE(Near(drawn[0].vertices[1], Vector3(1, 0, 5)));  // through the transform
  EXPECT_EQ(drawn[1].mode, engine::GL::kTriangles);
  // Only the small mesh is filled here; the other three turn up in the bounds block below with 24
  // vertices each.
  EXPECT_EQ(drawn[1].vertices.size(), 3u);
  EXPECT_EQ(drawn[2].mode, engine::GL::kQuads);
  EXPECT_EQ(drawn[2].vertices.size(), 3u * 24u);
}

TEST_F(ColliderVisualiserTest, TwoDimensionalShapesAndHelpers) {
  std::vector<engine::Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The 2D helpers emit into a block the caller has opened, so this one Begin and End gathers all
  // three calls into a single command.
  engine::GL::Begin(engine::GL::kLines);
  ColliderVisualiser::DrawClosedPolyline2D(square);
  ColliderVisualiser::DrawQuadEdges2D(square, std::vector<int>{0, 1, 2, 3});
  ColliderVisualiser::DrawQuads2D(square, std::vector<int>{0, 1, 2, 3, 0});  // a partial group
  engine::GL::End();
  std::vector<GraphicsCommand> drawn = Of(GraphicsCommandKind::kImmediate);
  ASSERT_EQ(drawn.size(), 1u);
  // Four segments for the polyline, four for the quad's outline, then the quad's four corners; the
  // fifth index belongs to no full group and is dropped.
  ASSERT_EQ(drawn[0].vertices.size(), 8u + 8u + 4u);
  EXPECT_TRUE(Near(drawn[0].vertices[7], Vector3(0, 0, 0)));  // the closing segment
  EXPECT_TRUE(ColliderVisualiser::HasFlag(6, 2));
  EXPECT_FALSE(ColliderVisualiser::HasFlag(4, 2));
  engine::GameObject* object = engine::GameObject::Create("Scaled");
  object->GetTransform()->SetLocalScale(Vector3(1, 7, 3));
  EXPECT_FLOAT_EQ(ColliderVisualiser::MaxScale(*object->GetTransform()), 7.0f);
}

}  // namespace
}  // namespace cindral
