/*
 * Checks the static Physics queries against colliders placed in a scene that PhysicsTest makes
 * anew for each test. The first half is driven by a table: ShapeCases lists rays with distances
 * and normals worked out by hand, and ShapeRaycastTest builds the collider of one row, casts the
 * ray and compares. The second half takes one query rule per test, such as layer masks, triggers,
 * distance limits, hit order and destruction. Place and Box make the objects in both halves, and
 * most distances rest on a default box reaching 0.5 from its centre.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Near_test.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using math_test::Near;

// Position, rotation and scale are local, so under a parent they are read in the parent's space.
// Without a parent they are world values.
GameObject* Place(const std::string& name, const Vector3& position,
                  const Vector3& euler = Vector3::Zero(), const Vector3& scale = Vector3::One(),
                  Transform* parent = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->GetTransform()->SetLocalPosition(position);
  o->GetTransform()->SetLocalEulerAngles(euler);
  o->GetTransform()->SetLocalScale(scale);
  return o;
}

// With the defaults the box spans -0.5 to 0.5 around its position, so a ray from z = -5 along +z
// meets a box at the origin after 4.5.
BoxCollider* Box(const Vector3& position, const Vector3& euler = Vector3::Zero(),
                 const Vector3& scale = Vector3::One()) {
  return Place("Box", position, euler, scale)->AddComponent<BoxCollider>();
}

// A 2 x 2 quad in the local z = 0 plane whose front faces -z, uvs from (0, 0) at the bottom
// left to (1, 1) at the top right.
std::unique_ptr<Mesh> UvQuad() {
  auto mesh = std::make_unique<Mesh>("Quad");
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  // Both triangles list their corners clockwise as seen from -z with x to the right and y up. The
  // order decides which side is the front, so swapping two indices would turn the quad round and
  // break the front and back face cases.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  // One uv per vertex, in the same order as the vertices above.
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  return mesh;
}

// The base SetUp has to run first; the scene is then made in the world it prepares.
class PhysicsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
  }
};

// ---- shapes ----

using Build = std::function<void(std::vector<std::unique_ptr<Mesh>>&)>;

// One row of the shape table. The distance and normal are compared only when hits is true.
struct RayCase {
  std::string name;
  Build build;  // makes the collider(s), keeping the meshes it makes alive
  Vector3 origin;
  Vector3 direction;
  bool hits;
  // In world units from the origin, whatever the length of direction.
  float distance;
  Vector3 normal;
};

// Lets GoogleTest print a failing parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const RayCase& c) { return os << c.name; }

RayCase Hit(std::string name, Build build, Vector3 origin, Vector3 direction, float distance,
            Vector3 normal) {
  return {std::move(name), std::move(build), origin, direction, true, distance, normal};
}

RayCase Miss(std::string name, Build build, Vector3 origin, Vector3 direction) {
  // The zero distance and normal only fill the fields; the test returns before comparing them on a
  // miss.
  return {std::move(name), std::move(build), origin, direction, false, 0.0f, Vector3::Zero()};
}

// Sine and cosine of 45 degrees. In BoxRotatedAndScaled the ray meets a face 0.5 from the centre
// at 45 degrees, so it stops 0.5 / 0.7071 = 0.7071 before the centre, and the same number gives
// the parts of the normal.
const float kHalfRoot2 = 0.70710678f;

// The table is built while tests are being registered, before a fixture has made a scene. That is
// why a row carries a function that makes its collider later, inside the running test, and not the
// collider itself.
std::vector<RayCase> ShapeCases() {
  Build unit_box = [](auto&) { Box(Vector3::Zero()); };
  auto box = [](const Vector3& euler, const Vector3& scale) -> Build {
    // Captured by value, because the function runs long after the arguments passed to box are
    // gone.
    return [euler, scale](auto&) { Box(Vector3::Zero(), euler, scale); };
  };
  Build box_under_scaled_parent = [](auto&) {
    // The child lands at x = 1 + 2 * 1 = 3 and its centre's y doubles to 2. The top face is then
    // at y = 2 + 1 = 3, so the ray from y = 10 travels 7.
    GameObject* parent = Place("Parent", {1, 0, 0}, Vector3::Zero(), {2, 2, 2});
    Place("Child", {1, 0, 0}, Vector3::Zero(), Vector3::One(), parent->GetTransform())
        ->AddComponent<BoxCollider>()
        ->SetCenter({0, 1, 0});  // world centre (3, 2, 0), half size 1
  };
  auto sphere = [](const Vector3& scale, const Vector3& center) -> Build {
    // Scale (1, -3, 2) gives radius 0.5 * 3 = 1.5, so the ray from x = -5 travels 3.5. In the
    // grazing case the ray is 0.3 off centre, meets the ball at height sqrt(0.25 - 0.09) = 0.4
    // after 5 - 0.4 = 4.6, and the normal is (0.3, 0.4) / 0.5.
    return [scale, center](auto&) {
      Place("Sphere", Vector3::Zero(), Vector3::Zero(), scale)
          ->AddComponent<SphereCollider>()
          ->SetCenter(center);
    };
  };
  // Radius 0.5, height 4 unless a short one is asked for.
  auto capsule = [](int direction, const Vector3& scale = Vector3::One(),
                    float height = 4.0f) -> Build {
    // The height includes both round ends, so height 4 reaches 2 from the centre and a ray from 10
    // travels 8. The straight part ends at 1.5; 0.3 off the axis the cap is met at 1.5 + 0.4 =
    // 1.9, after 8.1. Height 0.2 is less than the width of 1, which leaves a ball of radius 0.5.
    return [direction, scale, height](auto&) {
      auto* c = Place("Capsule", Vector3::Zero(), Vector3::Zero(), scale)
                    ->AddComponent<CapsuleCollider>();
      // 0, 1 and 2 lay the capsule along x, y and z.
      c->SetDirection(direction);
      c->SetHeight(height);
    };
  };
  auto quad = [](const Vector3& euler, const Vector3& scale) -> Build {
    return [euler, scale](std::vector<std::unique_ptr<Mesh>>& meshes) {
      // The caller's vector owns the mesh, since the collider is handed a bare pointer. Growth of
      // the vector moves the unique_ptr but not the mesh, so the pointer stays good.
      meshes.push_back(UvQuad());
      Place("Quad", Vector3::Zero(), euler, scale)
          ->AddComponent<MeshCollider>()
          ->SetSharedMesh(meshes.back().get());
    };
  };
  const Vector3 one = Vector3::One();
  const Vector3 zero = Vector3::Zero();
  // BoxNonUniformScale has half height 0.5 * 4 = 2, so the ray from y = 5 travels 3. The two box
  // misses pass at 0.6, just outside the half size of 0.5. Scaling the quad by 3 widens it to x =
  // -3..3, which is why x = 2.5 hits. A mirroring scale of -1 reverses the winding in world space,
  // yet the quad is expected to keep facing -z.
  return {
      Hit("BoxFront", unit_box, {0, 0, -5}, {0, 0, 1}, 4.5f, {0, 0, -1}),
      Hit("BoxUnnormalisedDirection", unit_box, {0, 0, -5}, {0, 0, 7}, 4.5f, {0, 0, -1}),
      Miss("BoxMissesBeside", unit_box, {0.6f, 0, -5}, {0, 0, 1}),
      Miss("BoxParallelToFaceOutside", unit_box, {-5, 0.6f, 0}, {1, 0, 0}),
      Hit("BoxNonUniformScale", box(zero, {1, 4, 1}), {0, 5, 0}, {0, -1, 0}, 3.0f, {0, 1, 0}),
      // 2 x 1 x 1 turned 45 degrees about y: the ray along x meets the turned -z face.
      Hit("BoxRotatedAndScaled", box({0, 45, 0}, {2, 1, 1}), {-5, 0, 0}, {1, 0, 0},
          5.0f - kHalfRoot2, {-kHalfRoot2, 0, -kHalfRoot2}),
      Hit("BoxCenterUnderScaledParent", box_under_scaled_parent, {3, 10, 0}, {0, -1, 0}, 7.0f,
          {0, 1, 0}),
      Hit("SphereTakesLargestScale", sphere({1, -3, 2}, zero), {-5, 0, 0}, {1, 0, 0}, 3.5f,
          {-1, 0, 0}),
      // World centre (0, 2, 0), radius 1.
      Hit("SphereCenterIsScaled", sphere({2, 2, 2}, {0, 1, 0}), {0, 10, 0}, {0, -1, 0}, 7.0f,
          {0, 1, 0}),
      Hit("SphereGrazedOffCentre", sphere(one, zero), {0.3f, 5, 0}, {0, -1, 0}, 4.6f,
          {0.6f, 0.8f, 0}),
      Hit("CapsuleXAlongAxis", capsule(0), {10, 0, 0}, {-1, 0, 0}, 8.0f, {1, 0, 0}),
      Hit("CapsuleXSide", capsule(0), {0, -5, 0}, {0, 1, 0}, 4.5f, {0, -1, 0}),
      Hit("CapsuleYAlongAxis", capsule(1), {0, 10, 0}, {0, -1, 0}, 8.0f, {0, 1, 0}),
      Hit("CapsuleYSide", capsule(1), {0, 1, -5}, {0, 0, 1}, 4.5f, {0, 0, -1}),
      Miss("CapsuleYBeyondEnd", capsule(1), {-5, 2.2f, 0}, {1, 0, 0}),
      Hit("CapsuleYOffAxisCap", capsule(1), {0.3f, 10, 0}, {0, -1, 0}, 8.1f, {0.6f, 0.8f, 0}),
      Hit("CapsuleZAlongAxis", capsule(2), {0, 0, -10}, {0, 0, 1}, 8.0f, {0, 0, -1}),
      Hit("CapsuleZSide", capsule(2), {5, 0, 1}, {-1, 0, 0}, 4.5f, {1, 0, 0}),
      Hit("CapsuleHeightTakesAxisScale", capsule(1, {1, 3, 1}), {0, 10, 0}, {0, -1, 0}, 4.0f,
          {0, 1, 0}),
      Hit("CapsuleRadiusTakesLargerSideScale", capsule(1, {2, 1, 3}), {-5, 0, 0}, {1, 0, 0}, 3.5f,
          {-1, 0, 0}),
      Hit("CapsuleShorterThanItsWidthIsABall", capsule(1, one, 0.2f), {0, 5, 0}, {0, -1, 0}, 4.5f,
          {0, 1, 0}),
      Hit("MeshFrontFace", quad(zero, one), {0.5f, 0.2f, -5}, {0, 0, 1}, 5.0f, {0, 0, -1}),
      Miss("MeshBackFaceMisses", quad(zero, one), {0.5f, 0.2f, 5}, {0, 0, -1}),
      Hit("MeshTurnedShowsItsFrontTheOtherWay", quad({0, 180, 0}, one), {0.5f, 0.2f, 5}, {0, 0, -1},
          5.0f, {0, 0, 1}),
      Hit("MeshScaled", quad(zero, {3, 1, 1}), {2.5f, 0, -5}, {0, 0, 1}, 5.0f, {0, 0, -1}),
      Hit("MeshMirroredKeepsItsFront", quad(zero, {-1, 1, 1}), {0.5f, 0.2f, -5}, {0, 0, 1}, 5.0f,
          {0, 0, -1}),
      Miss("MeshMirroredBackStillMisses", quad(zero, {-1, 1, 1}), {0.5f, 0.2f, 5}, {0, 0, -1}),
  };
}

// WithParamInterface is used because PhysicsTest already brings the GoogleTest base class.
class ShapeRaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(ShapeRaycastTest, HitsWhereTheShapeIs) {
  const RayCase& c = GetParam();
  // Declared before the build so that the meshes outlive the casts below.
  std::vector<std::unique_ptr<Mesh>> meshes;
  c.build(meshes);
  RaycastHit hit;
  bool hits = Physics::Raycast(c.origin, c.direction, hit);
  // A wrong outcome ends the test here, because the checks below read a hit that would not be
  // there. From here on hits equals c.hits.
  ASSERT_EQ(hits, c.hits);
  if (!hits) {
    EXPECT_FALSE(hit.collider);
    return;
  }
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  EXPECT_TRUE(Near(hit.normal, c.normal, 1e-4f));
  // The direction is normalised first: for (0, 0, 7) the point is -5 + 1 * 4.5 = -0.5 on z, not -5
  // + 7 * 4.5.
  EXPECT_TRUE(Near(hit.point, c.origin + c.direction.Normalized() * c.distance, 1e-4f));
  ASSERT_TRUE(hit.collider);
  // The collider's own test agrees with the query.
  RaycastHit own;
  EXPECT_TRUE(hit.collider->Raycast(Ray(c.origin, c.direction), own, Mathf::Infinity));
  // Tighter than the limits above, as this compares two computed answers with each other and not
  // with a rounded value from the table.
  EXPECT_NEAR(own.distance, hit.distance, 1e-6f);
}

// The row's name becomes the end of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeRaycastTest, ::testing::ValuesIn(ShapeCases()),
                         [](const auto& info) { return info.param.name; });

// ---- query rules ----

TEST_F(PhysicsTest, LayerMaskTestsTheObjectsLayer) {
  BoxCollider* box = Box(Vector3::Zero());
  const Vector3 origin(0, 0, -5);
  const Vector3 forward(0, 0, 1);
  // Layer n is matched by bit n of the mask: layer 9 passes 1 << 9 but not 1 << 8, and an empty
  // mask matches no layer.
  box->GetGameObject()->SetLayer(9);
  EXPECT_TRUE(Physics::Raycast(origin, forward));
  EXPECT_TRUE(Physics::Raycast(origin, forward, Mathf::Infinity, 1 << 9));
  EXPECT_FALSE(Physics::Raycast(origin, forward, Mathf::Infinity, 1 << 8));
  EXPECT_FALSE(Physics::Raycast(origin, forward, Mathf::Infinity, 0));
  box->GetGameObject()->SetLayer(31);
  // The top bit makes the mask negative as an int, so a mask has to be tested bit by bit and not
  // by its sign.
  EXPECT_TRUE(Physics::Raycast(origin, forward, Mathf::Infinity, 1 << 31));

  box->GetGameObject()->SetLayer(2);  // Ignore Raycast
  // The default mask leaves out this layer; the object is hit again only when the caller passes a
  // mask that includes it.
  EXPECT_FALSE(Physics::Raycast(origin, forward));
  EXPECT_TRUE(Physics::Raycast(origin, forward, Mathf::Infinity, Physics::kAllLayers));
  EXPECT_EQ(Physics::kDefaultRaycastLayers, ~Physics::kIgnoreRaycastLayer);
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
  BoxCollider* box = Box(Vector3::Zero());
  const Ray ray({0, 0, -5}, {0, 0, 1});
  RaycastHit hit;
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  // The collider's own Raycast follows the same rule as the world query, while RaycastShape looks
  // at the geometry alone.
  EXPECT_FALSE(box->Raycast(ray, hit, Mathf::Infinity));
  // The shape itself is still there to be read.
  ASSERT_TRUE(box->RaycastShape(ray, hit, Mathf::Infinity));
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(ray));

  GameObject* parent = GameObject::Create("Parent");
  box->GetTransform()->SetParent(parent->GetTransform());
  // The box's own object is not switched off here; it becomes inactive through its parent, and
  // that alone must hide it.
  parent->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  EXPECT_FALSE(box->Raycast(ray, hit, Mathf::Infinity));
  EXPECT_TRUE(box->RaycastShape(ray, hit, Mathf::Infinity));
  parent->SetActive(true);
  EXPECT_TRUE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, TriggersAreHitOnlyWhileQueriesHitTriggers) {
  BoxCollider* trigger = Box({0, 0, 0});
  trigger->SetIsTrigger(true);
  BoxCollider* solid = Box({0, 0, 5});
  const Ray ray({0, 0, -5}, {0, 0, 1});
  RaycastHit hit;

  EXPECT_TRUE(Physics::QueriesHitTriggers());
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider.Get(), trigger);

  // With the setting off the nearer trigger does not block the ray either, so the solid box behind
  // it answers.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider.Get(), solid);
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
  // A cast against the trigger itself still finds it.
  EXPECT_TRUE(trigger->Raycast(ray, hit, Mathf::Infinity));
}

TEST_F(PhysicsTest, ARayStartingInsideAShapeDoesNotHitIt) {
  // The ray starts at the shared centre of three shapes. Their far sides are nearer than the box
  // at z = 10, so counting a way out as a hit would give a distance well below 9.5.
  Box({0, 0, 0});
  Place("Sphere", {0, 0, 0})->AddComponent<SphereCollider>()->SetRadius(2.0f);
  Place("Capsule", {0, 0, 0})->AddComponent<CapsuleCollider>()->SetRadius(3.0f);
  BoxCollider* beyond = Box({0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3::Zero(), {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), beyond);
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);
}

TEST_F(PhysicsTest, MaxDistanceIsInclusive) {
  Box(Vector3::Zero());  // front face 4.5 from the origin
  const Ray ray({0, 0, -5}, {0, 0, 1});
  EXPECT_TRUE(Physics::Raycast(ray, 4.5f));
  EXPECT_FALSE(Physics::Raycast(ray, 4.49f));
  EXPECT_FALSE(Physics::Raycast(ray, -1.0f));
  // NaN compares false with every number, so a check of the form t > max_distance would not turn
  // this hit away by itself. The expected answer is a miss.
  EXPECT_FALSE(Physics::Raycast(ray, std::nanf("")));
}

TEST_F(PhysicsTest, AZeroDirectionHitsNothing) {
  Box(Vector3::Zero());
  RaycastHit hit;
  // A stale value, put there to show that the query clears the hit even when it finds nothing.
  hit.distance = 3.0f;
  EXPECT_FALSE(Physics::Raycast({0, 0, -5}, Vector3::Zero(), hit));
  EXPECT_EQ(hit.distance, 0.0f);  // reset on a miss
  EXPECT_TRUE(Physics::RaycastAll(Vector3::Zero(), Vector3::Zero()).empty());
  // A short direction is still a direction.
  EXPECT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1e-6f}));
}

TEST_F(PhysicsTest, RaycastAllReturnsEveryHitNearestFirst) {
  // Made out of distance order on purpose of the check: creation order is 9.5, 2.5, 5.5, 5.5, so
  // only sorting gives the expected list, and equal distances must keep their creation order.
  BoxCollider* far = Box({0, 0, 10});
  BoxCollider* near = Box({0, 0, 3});
  BoxCollider* middle = Box({0, 0, 6});
  BoxCollider* beside = Box({0.2f, 0, 6});  // same front face as middle, made later
  Box({5, 0, 6});                           // off the ray
  const Ray ray(Vector3::Zero(), {0, 0, 1});

  std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider.Get(), near);
  EXPECT_EQ(hits[1].collider.Get(), middle);
  EXPECT_EQ(hits[2].collider.Get(), beside);
  EXPECT_EQ(hits[3].collider.Get(), far);
  EXPECT_FLOAT_EQ(hits[0].distance, 2.5f);
  EXPECT_FLOAT_EQ(hits[3].distance, 9.5f);

  // The nearest of equal hits is the earlier collider, as in RaycastAll.
  RaycastHit hit;
  // Without the nearest box, middle and beside tie at 5.5.
  near->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider.Get(), middle);

  // Into a reused vector, cleared first, with a distance limit.
  hits.assign(3, RaycastHit());
  // The limit of 5.5 is inclusive, so both tied boxes stay and the one at 9.5 is left out. The
  // count returned covers only the new hits, not the three entries assigned before.
  EXPECT_EQ(Physics::RaycastAll(ray, hits, 5.5f), 2);
  EXPECT_EQ(hits[1].collider.Get(), beside);
}

TEST_F(PhysicsTest, LinecastCoversTheSegment) {
  Box({0, 0, 5});  // front face at z = 4.5
  RaycastHit hit;
  EXPECT_FALSE(Physics::Linecast(Vector3::Zero(), {0, 0, 4}));
  // The segment ends exactly on the face, and the end point counts.
  EXPECT_TRUE(Physics::Linecast(Vector3::Zero(), {0, 0, 4.5f}));
  // The distance is measured from the start of the segment: 4.5 - 1 = 3.5.
  ASSERT_TRUE(Physics::Linecast({0, 0, 1}, {0, 0, 20}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 3.5f);
  EXPECT_TRUE(Near(hit.point, {0, 0, 4.5f}));
  // From the far side back towards the start.
  ASSERT_TRUE(Physics::Linecast({0, 0, 20}, Vector3::Zero(), hit));
  // Coming from z = 20 the ray meets the back face at z = 5.5, so the normal points to +z.
  EXPECT_TRUE(Near(hit.normal, {0, 0, 1}));
  // A segment of no length has no direction and hits nothing, even when it lies on the face.
  EXPECT_FALSE(Physics::Linecast({0, 0, 4.5f}, {0, 0, 4.5f}));
}

TEST_F(PhysicsTest, AHitReportsTheAttachedRigidbodysTransform) {
  GameObject* body = Place("Body", {0, 0, 5});
  Rigidbody* rigidbody = body->AddComponent<Rigidbody>();
  GameObject* part =
      Place("Part", Vector3::Zero(), Vector3::Zero(), Vector3::One(), body->GetTransform());
  GameObject* grandchild =
      Place("Grandchild", {0, 2, 0}, Vector3::Zero(), Vector3::One(), part->GetTransform());
  // The collider's object has no rigid body of its own; the one on the parent is found by going up
  // the hierarchy.
  BoxCollider* box = part->AddComponent<BoxCollider>();
  grandchild->AddComponent<BoxCollider>();
  BoxCollider* loose = Box({3, 0, 0});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), box);
  EXPECT_EQ(hit.Rigidbody(), rigidbody);
  EXPECT_EQ(hit.Transform(), body->GetTransform());
  EXPECT_EQ(box->AttachedRigidbody(), rigidbody);
  // At y = 2 the ray passes above the part, whose top is at 0.5, and meets the grandchild, two
  // levels below the body.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 2, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.Transform(), body->GetTransform());

  ASSERT_TRUE(Physics::Raycast(Ray({3, 0, -5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.Get(), loose);
  EXPECT_EQ(hit.Rigidbody(), nullptr);
  EXPECT_EQ(hit.Transform(), loose->GetTransform());

  // A hit whose collider has gone reports nothing.
  DestroyImmediate(loose->GetGameObject());
  // The hit holds a Ref, which reads as null once the collider is destroyed, so an old hit can
  // still be asked. The plain pointer loose must not be used any more.
  EXPECT_EQ(hit.Transform(), nullptr);
  EXPECT_EQ(hit.Rigidbody(), nullptr);
}

TEST_F(PhysicsTest, DestroyedCollidersAreNoLongerHit) {
  const Ray ray({0, 0, -5}, {0, 0, 1});
  BoxCollider* box = Box(Vector3::Zero());
  Box({0, 0, 10});
  PhysicsWorld& physics = GetWorld().Module<PhysicsWorld>();
  ASSERT_EQ(physics.Colliders().size(), 2u);

  // Only the component is destroyed; its object stays in the scene without a collider.
  DestroyImmediate(box);
  EXPECT_EQ(physics.Colliders().size(), 1u);
  ASSERT_EQ(Physics::RaycastAll(ray).size(), 1u);

  // Destroy takes effect at the end of the frame.
  GameObject* other = Box({0, 0, 3})->GetGameObject();
  Destroy(other);
  // Still two, the boxes at z = 3 and z = 10, because the frame has not ended.
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
  Step();
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
  EXPECT_EQ(physics.Colliders().size(), 1u);
}

TEST_F(PhysicsTest, CopiesAndSceneObjectsJoinTheQueries) {
  BoxCollider* box = Box(Vector3::Zero());
  box->SetSize({1, 1, 3});
  GameObject* copy = Instantiate(box->GetGameObject());
  copy->GetTransform()->SetPosition({0, 0, 5});
  std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, -5}, {0, 0, 1}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].collider->GetGameObject(), copy);
  // The copy keeps the size of 3, so its front is at 5 - 1.5 = 3.5, which is 8.5 from z = -5. A
  // copy with the default size would give 9.5.
  EXPECT_FLOAT_EQ(hits[1].distance, 8.5f);
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingColliders) {
  BoxCollider* box = Box({0, 0, 0});
  SphereCollider* ball = Place("Ball", {3, 0, 0})->AddComponent<SphereCollider>();
  Box({0, 0, 10});
  // The sphere reaches from 0.5 to 2.5 on x and so just touches the box's right side and the
  // ball's left side. With radius 0.9 it reaches only 0.6 to 2.4. Comparing vectors also fixes the
  // order, box before ball.
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1.0f), (std::vector<Collider*>{box, ball}));
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 0.9f), (std::vector<Collider*>{}));
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));  // inside counts
  EXPECT_FALSE(Physics::CheckSphere({0, 5, 0}, 1.0f));
  ball->SetEnabled(false);
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1.0f), (std::vector<Collider*>{box}));
}

TEST_F(PhysicsTest, QueriesWithoutAWorldLogAndFindNothing) {
  // Ends the world held by the fixture. The queries must then return empty results and log an
  // error.
  world_.reset();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3::Zero(), {0, 0, 1}), hit));
  EXPECT_TRUE(Physics::RaycastAll(Ray(Vector3::Zero(), {0, 0, 1})).empty());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "without a World"));
}

}  // namespace
}  // namespace engine
