/*
 * Checks the collider shapes against hand-computed geometry: world bounds under rotation and
 * scale, nearest points inside and outside, and type registration through a scene file. Each test
 * builds posed objects in a new scene and compares with a tolerance where rotation brings
 * rounding. The last one runs the whole path from JSON text through property setters to a physics
 * query.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Near_test.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using math_test::Near;

class ColliderTest : public testing::EngineTest {
 protected:
  // gtest runs this before each test, so no shapes carry over from one to the next.
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = MakeScene();
  }
  template <class C>
  C* Make(const Vector3& position, const Vector3& euler = Vector3::Zero(),
          const Vector3& scale = Vector3::One()) {
    // Poses the object before adding the collider. Later changes to the transform in the tests
    // therefore also check that cached bounds get rebuilt.
    GameObject* o = GameObject::Create("Shape");
    o->GetTransform()->SetPosition(position);
    o->GetTransform()->SetEulerAngles(euler);
    o->GetTransform()->SetLocalScale(scale);
    return o->AddComponent<C>();
  }
  Scene* scene_ = nullptr;
};

TEST_F(ColliderTest, BoundsCoverTheWorldShape) {
  // Turned 90 degrees about z, a 2 x 1 x 1 box stands upright.
  auto* box = Make<BoxCollider>({1, 2, 3}, {0, 0, 90}, {2, 1, 1});
  EXPECT_TRUE(Near(box->Bounds().Center(), {1, 2, 3}));
  EXPECT_TRUE(Near(box->Bounds().Size(), {1, 2, 1}));
  // Turned 45 degrees about y, a unit cube's box is sqrt(2) wide.
  box->GetTransform()->SetEulerAngles({0, 45, 0});
  box->GetTransform()->SetLocalScale(Vector3::One());
  EXPECT_TRUE(Near(box->Bounds().Size(), {1.41421356f, 1, 1.41421356f}));

  // Any turn: the box's corners span exactly the bounds.
  box->GetTransform()->SetEulerAngles({30, 40, 50});
  box->GetTransform()->SetLocalScale({2, 1, 0.5f});
  box->SetCenter({0, 1, 0});
  // Starts as an empty box at the collider's centre; starting at the world origin could stretch it
  // beyond the corners. With centre (0, 1, 0) and size 1, local y runs from 0.5 to 1.5.
  Bounds corners(box->GetTransform()->TransformPoint(box->Center()), Vector3::Zero());
  for (float x : {-0.5f, 0.5f})
    for (float y : {0.5f, 1.5f})
      for (float z : {-0.5f, 0.5f})
        corners.Encapsulate(box->GetTransform()->TransformPoint({x, y, z}));
  EXPECT_TRUE(Near(box->Bounds().Center(), corners.Center()));
  EXPECT_TRUE(Near(box->Bounds().Extents(), corners.Extents()));

  auto* sphere = Make<SphereCollider>({0, 1, 0}, {30, 40, 50}, {1, 2, 1});
  sphere->SetCenter({1, 0, 0});
  Vector3 world_center = sphere->GetTransform()->TransformPoint({1, 0, 0});
  EXPECT_TRUE(Near(sphere->Bounds().Center(), world_center));
  // A sphere stays round under uneven scale: the largest factor, 2, applies to all axes, and the
  // rotation has no effect on the size.
  EXPECT_TRUE(Near(sphere->Bounds().Size(), {2, 2, 2}));

  auto* capsule = Make<CapsuleCollider>(Vector3::Zero());
  capsule->SetDirection(0);
  // Default height 2 and radius 0.5 give 2 along the chosen axis and 1 across. SetDirection has to
  // outdate any cached box for this to hold.
  EXPECT_TRUE(Near(capsule->Bounds().Size(), {2, 1, 1}));
  capsule->GetTransform()->SetEulerAngles({0, 90, 0});  // the x axis turns onto z
  EXPECT_TRUE(Near(capsule->Bounds().Size(), {1, 1, 2}, 1e-5f));
}

TEST_F(ColliderTest, ClosestPointIsOnTheSurfaceOrThePointInside) {
  auto* box = Make<BoxCollider>({10, 0, 0}, {0, 90, 0}, {1, 1, 4});  // 4 long along x
  // The quarter turn about y lays the local z length of 4 along world x, so the box spans x from 8
  // to 12.
  EXPECT_TRUE(Near(box->ClosestPoint({20, 0, 0}), {12, 0, 0}));
  // Here x and z already lie within the box, so only y is clamped, from 5 to 0.5.
  EXPECT_TRUE(Near(box->ClosestPoint({11, 5, 0.2f}), {11, 0.5f, 0.2f}));
  Vector3 inside(11.5f, 0.1f, -0.3f);
  // Compared without a tolerance, since an inside point must not pass through the frame and back.
  EXPECT_EQ(box->ClosestPoint(inside).x, inside.x);  // exactly the point

  auto* sphere = Make<SphereCollider>({0, 10, 0}, Vector3::Zero(), {2, 2, 2});  // radius 1
  EXPECT_TRUE(Near(sphere->ClosestPoint({0, 10, 5}), {0, 10, 1}));
  EXPECT_TRUE(Near(sphere->ClosestPoint({0.5f, 10, 0}), {0.5f, 10, 0}));

  auto* capsule = Make<CapsuleCollider>({0, -10, 0});  // segment y in [-10.5, -9.5]
  // The nearest core point is (0, -10.2, 0), and the offset of 3 along x is cut to the radius 0.5.
  EXPECT_TRUE(Near(capsule->ClosestPoint({3, -10.2f, 0}), {0.5f, -10.2f, 0}));
  // Beyond the lower end the core stops at -10.5, and the cap adds 0.5 to reach -11.
  EXPECT_TRUE(Near(capsule->ClosestPoint({0, -20, 0}), {0, -11, 0}));

  // Bounds of the turned box: x in [10 - 2, 10 + 2].
  EXPECT_TRUE(Near(box->ClosestPointOnBounds({0, 0, 0}), {8, 0, 0}));
}

TEST_F(ColliderTest, RegisteredTypesAndFieldsFromASceneFile) {
  TypeRegistry& types = TypeRegistry::Global();
  for (const char* name :
       {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody", "Mesh"}) {
    const TypeInfo* type = types.Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_FALSE(type->IsAbstract()) << name;
  }
  ASSERT_NE(types.Find("Collider"), nullptr);
  // The base has to be known to the registry for inheritance checks, yet cannot be created itself,
  // as it has pure virtual methods.
  EXPECT_TRUE(types.Find("Collider")->IsAbstract());
  EXPECT_TRUE(types.Find("MeshCollider")->IsA("Collider"));

  // The capsule's direction 7 is out of range on purpose, to show that loading goes through
  // SetDirection. The box's centre and size put it between y = 0 and y = 2 at z = 5.
  const std::string text = R"({"objects": [
    {"name": "Crate", "layer": 8, "transform": {"position": [0, 0, 5]},
     "components": [
       {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "mass": 3}},
       {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [2, 2, 2],
                                          "isTrigger": true}},
       {"type": "SphereCollider", "fields": {"radius": 2, "enabled": false}},
       {"type": "CapsuleCollider", "fields": {"height": 3, "direction": 7}}]}]})";
  ASSERT_TRUE(SceneFile::BuildFromText(*scene_, text, "crates"));
  GameObject* crate = scene_->FindByPath("/Crate");
  ASSERT_NE(crate, nullptr);
  auto* body = crate->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UseGravity());
  EXPECT_EQ(body->Mass(), 3.0f);
  auto* box = crate->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Center(), Vector3(0, 1, 0));
  EXPECT_EQ(box->Size(), Vector3(2, 2, 2));
  EXPECT_TRUE(box->IsTrigger());
  auto* sphere = crate->GetComponent<SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_FALSE(sphere->Enabled());
  EXPECT_EQ(sphere->Radius(), 2.0f);
  auto* capsule = crate->GetComponent<CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->Height(), 3.0f);
  // The 7 from the file has become Y, and the warning checked next shows it was not silent.
  EXPECT_EQ(capsule->Direction(), 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "direction must be 0 (X), 1 (Y) or 2 (Z)"));

  // The loaded box is found by queries: the trigger's top face is at y = 2.
  RaycastHit hit;
  // The mask 1 << 8 selects layer 8, the crate's. From y = 10 the box's top is 8 away and the
  // capsule's, at y = 1.5, is 8.5 away. The sphere's top would tie at 8, but it is disabled and so
  // left out.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 5}, {0, -1, 0}), hit, Mathf::Infinity, 1 << 8));
  EXPECT_EQ(hit.collider.Get(), box);
  EXPECT_FLOAT_EQ(hit.distance, 8.0f);
}

}  // namespace
}  // namespace engine
