/*
 * Checks the geometry helpers against shapes small enough to work out by hand. Tests that need
 * colliders or a camera run in the fixture, which makes a scene for each of them; the pure vector
 * tests use plain TEST and need none. Computed positions are compared through ExpectNear. Much of
 * the value lies in the borders: a point on the face of a box or sphere counts as outside, while a
 * point on a triangle's edge, or a sphere that just touches the frustum, counts as inside.
 */
#include "game/core/GeometryUtil.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

class GeometryUtilTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
  }
};

// Compares component by component, so a failure shows which axis is off. The tolerance is
// absolute.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(GeometryUtilTest, PointsInScaledAndRotatedColliders) {
  GameObject* o = GameObject::Create("box");
  o->GetTransform()->SetPosition(Vector3(10, 0, 0));
  // The box now spans 9 to 11 in x, and -0.5 to 0.5 in y and z.
  o->GetTransform()->SetLocalScale(Vector3(2, 1, 1));
  auto* box = o->AddComponent<engine::BoxCollider>();  // unit cube, 2 wide in x after scaling
  struct Case {
    Vector3 p;
    bool inside;
  };
  const Case box_cases[] = {{{10, 0, 0}, true},
                            {{10.9f, 0, 0}, true},
                            {{11.0f, 0, 0}, false},  // exactly on a face: outside
                            {{10, 0.49f, 0}, true},
                            {{10, 0, 0.6f}, false}};
  // Streaming the point names the failing case, since all cases share this one line.
  for (const Case& c : box_cases) EXPECT_EQ(GeometryUtil::PointInBox(box, c.p), c.inside) << c.p;

  GameObject* s = GameObject::Create("sphere");
  s->GetTransform()->SetLocalScale(Vector3(3, 3, 3));
  auto* sphere = s->AddComponent<engine::SphereCollider>();  // radius 0.5, so 1.5 in the world
  // 1.4 lies within the scaled radius 0.5 * 3 = 1.5. The next check sits exactly on the surface,
  // which counts as outside.
  EXPECT_TRUE(GeometryUtil::PointInCollider(sphere, Vector3(0, 1.4f, 0)));
  EXPECT_FALSE(GeometryUtil::PointInCollider(sphere, Vector3(0, 1.5f, 0)));
  // Both bounds share the box's centre, so only their size decides: 3 in x cannot fit into a box 2
  // wide.
  EXPECT_TRUE(
      GeometryUtil::BoundsInsideCollider(box, Bounds(Vector3(10, 0, 0), Vector3(1, 0.5f, 0.5f))));
  EXPECT_FALSE(
      GeometryUtil::BoundsInsideCollider(box, Bounds(Vector3(10, 0, 0), Vector3(3, 0.5f, 0.5f))));
}

TEST_F(GeometryUtilTest, VolumesAndBodies) {
  GameObject* o = GameObject::Create("box");
  o->GetTransform()->SetLocalScale(Vector3(2, 3, 4));
  auto* box = o->AddComponent<engine::BoxCollider>();
  // A unit cube scaled by 2, 3 and 4 has the volume 2 * 3 * 4 = 24, so this fails if any axis of
  // the scale is dropped.
  EXPECT_NEAR(GeometryUtil::ColliderVolume(box), 24.0f, 1e-4);
  auto* sphere = GameObject::Create("s")->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(1.0f);
  // With radius 1 the volume is just the factor times pi. An exact 4/3 would give about 0.000105
  // more than this expectation, which is already beyond the tolerance.
  EXPECT_NEAR(GeometryUtil::ColliderVolume(sphere), engine::Mathf::PI * 1.3333f, 1e-4);
  // Without a Rigidbody the answer is the collider's own object. Below, the part has no body
  // either, but its parent has one, so the parent is the answer.
  EXPECT_EQ(GeometryUtil::GetBodyObject(box), o);
  GameObject* body = GameObject::Create("body");
  body->AddComponent<engine::Rigidbody>();
  GameObject* part = GameObject::Create("part", body->GetTransform());
  EXPECT_EQ(GeometryUtil::GetBodyObject(part->AddComponent<engine::BoxCollider>()), body);
}

TEST_F(GeometryUtilTest, OtherColliderKindsAreRefusedWithAnError) {
  auto* capsule = GameObject::Create("c")->AddComponent<engine::CapsuleCollider>();
  EXPECT_FALSE(GeometryUtil::PointInCollider(capsule, Vector3::Zero()));
  EXPECT_FALSE(
      GeometryUtil::BoundsInsideCollider(capsule, Bounds(Vector3::Zero(), Vector3::One())));
  EXPECT_FLOAT_EQ(GeometryUtil::ColliderVolume(capsule), 0.0f);
  // One error for each of the three calls above. The null collider is tried after the count, so
  // only its result is pinned, not whether it logs.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
  EXPECT_FALSE(GeometryUtil::PointInCollider(nullptr, Vector3::Zero()));
}

TEST_F(GeometryUtilTest, ClosestPointsOnColliders) {
  GameObject* s = GameObject::Create("sphere");
  auto* sphere = s->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(1.0f);
  // A line along +x passing through the centre enters at x = -1.
  ExpectNear(GeometryUtil::ClosestPointOnCollider(sphere, Vector3(-5, 0, 0), Vector3(1, 0, 0)),
             Vector3(-1, 0, 0));
  // A line that misses: the nearest point of the surface towards it.
  ExpectNear(GeometryUtil::RayEntryOnSphere(sphere, Vector3(-5, 3, 0), Vector3(1, 0, 0)),
             Vector3(0, 1, 0));
  // The cube reaches 0.5 in x. A vertical line at x = 3 never meets it, so the answer falls on the
  // +x face.
  auto* box = GameObject::Create("box")->AddComponent<engine::BoxCollider>();
  ExpectNear(GeometryUtil::ClosestPointOnCollider(box, Vector3(3, 0, 0), Vector3::Up()),
             Vector3(0.5f, 0, 0));
}

TEST(GeometryUtilMathTest, SegmentSphereIntersections) {
  const Vector3 c(0, 0, 0);
  struct Case {
    Vector3 a, b;
    size_t count;
  };
  const Case cases[] = {
      {{-2, 0, 0}, {2, 0, 0}, 2},   // through
      {{0, 0, 0}, {2, 0, 0}, 1},    // from inside: the exit only
      {{-2, 1, 0}, {2, 1, 0}, 1},   // tangent within the segment
      {{-3, 1, 0}, {-1, 1, 0}, 0},  // tangent line, but beyond the end
      {{1, 1, 1}, {1, 1, 1}, 0},    // zero length
      {{-2, 5, 0}, {2, 5, 0}, 0},   // miss
  };
  // Only the number of points is checked here; their order is pinned below.
  for (const Case& k : cases)
    EXPECT_EQ(GeometryUtil::SegmentSphereIntersections(k.a, k.b, c, 1.0f).size(), k.count)
        << k.a << " " << k.b;
  // The points come back farthest from the start first: seen from x = -2, the exit at 1 precedes
  // the entry at -1.
  auto through = GeometryUtil::SegmentSphereIntersections({-2, 0, 0}, {2, 0, 0}, c, 1.0f);
  ExpectNear(through[0], Vector3(1, 0, 0));  // far first
  ExpectNear(through[1], Vector3(-1, 0, 0));
}

TEST(GeometryUtilMathTest, SphereSweepReportsTheNearerContact) {
  Vector3 hit;
  EXPECT_TRUE(GeometryUtil::ClosestSegmentSphereHit({-5, 0, 0}, 0.5f, {1, 0, 0}, 10.0f, {0, 0, 0},
                                                    1.0f, hit));
  // The hit is the centre of the moving sphere at contact, not the point touched: the radii add up
  // to 0.5 + 1 = 1.5, so it stops at x = -1.5.
  ExpectNear(hit, Vector3(-1.5f, 0, 0));
  EXPECT_FALSE(GeometryUtil::ClosestSegmentSphereHit({-5, 3, 0}, 0.5f, {1, 0, 0}, 10.0f, {0, 0, 0},
                                                     1.0f, hit));
  // A miss still writes the hit: start -5 plus 10 along x gives 5. Passing at y = 3 is well clear
  // of the combined radius 1.5.
  ExpectNear(hit, Vector3(5, 3, 0));  // the end of the sweep
}

TEST(GeometryUtilMathTest, ConesTrianglesAndLines) {
  // Both points lie 5 along the axis, so it is the offset of 1.6 across it that puts the second
  // one out.
  EXPECT_TRUE(GeometryUtil::PointInCone({0, 0, 5}, 1.0f, {0, 0, 0}, {0, 0, 1}, 10.0f, 1.0f));
  EXPECT_FALSE(GeometryUtil::PointInCone({0, 1.6f, 5}, 1.0f, {0, 0, 0}, {0, 0, 1}, 10.0f, 1.0f));
  Vector2 a(0, 0), b(4, 0), c(0, 4);
  EXPECT_TRUE(GeometryUtil::PointInTriangle2D({1, 1}, a, b, c));
  EXPECT_TRUE(GeometryUtil::PointInTriangle2D({2, 0}, a, b, c));  // on an edge
  // The slanted edge is x + y = 4, which (2, 2) meets exactly; (3, 3) adds up to 6 and is beyond
  // it.
  EXPECT_TRUE(GeometryUtil::PointInTriangle2D({2, 2}, a, b, c));  // on the slanted edge
  EXPECT_FALSE(GeometryUtil::PointInTriangle2D({3, 3}, a, b, c));
  EXPECT_FALSE(GeometryUtil::PointInTriangle2D({-0.1f, 1}, a, b, c));
  // The last argument acts as the line's normal, not its direction: (3, 2) dotted with (0, 1) is
  // 2.
  EXPECT_FLOAT_EQ(GeometryUtil::SignedDistanceToLine2D({3, 2}, {0, 0}, {0, 1}), 2.0f);
  // The result at x = 3 lies beyond (2, 0, 0), so the line is not cut off there.
  ExpectNear(GeometryUtil::ClosestPointOnLine({0, 0, 0}, {2, 0, 0}, {3, 4, 0}), Vector3(3, 0, 0));
}

TEST_F(GeometryUtilTest, SphereInFrustumCountsTouchingAsInside) {
  GameObject* o = GameObject::Create("camera");
  auto* camera = o->AddComponent<engine::Camera>();
  // The camera is left as created and looks along +z, so the same distance behind it is out.
  EXPECT_TRUE(GeometryUtil::SphereInFrustum(camera, Vector3(0, 0, 10), 1.0f));
  EXPECT_FALSE(GeometryUtil::SphereInFrustum(camera, Vector3(0, 0, -10), 1.0f));
  // Just beyond the far plane (1000), touching it from outside.
  EXPECT_TRUE(GeometryUtil::SphereInFrustum(camera, Vector3(0, 0, 1000.5f), 0.5f));
  // The sphere's nearest point is at 1002 - 0.5 = 1001.5, past the far plane.
  EXPECT_FALSE(GeometryUtil::SphereInFrustum(camera, Vector3(0, 0, 1002.0f), 0.5f));
}

}  // namespace
}  // namespace cindral
