/*
 * Compares the ray queries of the Physics facade with a plain collider-by-collider search over a
 * scene of 48 random pieces. SetUp builds the scene, and the one test then applies a table of
 * changes, calling CheckAgainstReference after each to cast rays from several eyes and match
 * RaycastAll and Raycast against Reference. The changes pile up on the same scene, so a row starts
 * from what the rows before it left, and reordering them changes what is tested.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// The queries keep each collider's world box and test it before the shape. Whatever moves or
// changes, they must give what testing every collider afresh gives: the same colliders, in
// the same order, at the same distances, points and normals.
class PickingCacheTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    // A fixed seed makes a failure repeatable. It must come before the first RandomPoint, and an
    // extra random call anywhere below shifts every value after it.
    Random::InitState(11);
    mesh_ = MakeMesh("Tetra", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    // No collider uses this mesh at first; a later change swaps it in and then deletes it.
    other_mesh_ = MakeMesh("Wide", {{-2, -2, 0}, {2, -2, 0}, {0, 2, 0}, {0, 0, -1}});
    for (int g = 0; g < 4; ++g) {
      GameObject* group = GameObject::Create("group" + std::to_string(g));
      group->GetTransform()->SetPosition(RandomPoint());
      groups_.push_back(group);
    }
    // Group and shape both follow i % 4, so each group starts with one kind of shape: group 0 has
    // the boxes, 1 the spheres, 2 the capsules and 3 the meshes. Moving group 0 therefore tests
    // boxes only.
    for (int i = 0; i < 48; ++i) {
      GameObject* o =
          GameObject::Create("piece" + std::to_string(i),
                             groups_[static_cast<size_t>(i) % groups_.size()]->GetTransform());
      Transform* t = o->GetTransform();
      t->SetPosition(RandomPoint());
      t->SetRotation(Random::Rotation());
      // Every seventh piece is mirrored in z. Those are 0, 7, 14, 21, 28, 35 and 42, which cover
      // all four shapes.
      t->SetLocalScale(Vector3(Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f),
                               i % 7 == 0 ? -1.0f : Random::Range(0.5f, 2.0f)));
      // Ten pieces go on layer 9, so the mask 1 << 9 has something to find.
      o->SetLayer(i % 5 == 0 ? 9 : 0);
      Collider* c = nullptr;
      switch (i % 4) {
        case 0:
          c = o->AddComponent<BoxCollider>();
          break;
        case 1:
          c = o->AddComponent<SphereCollider>();
          break;
        case 2:
          c = o->AddComponent<CapsuleCollider>();
          break;
        default: {
          auto* m = o->AddComponent<MeshCollider>();
          // All twelve mesh colliders share this mesh, so one later edit to its vertices reaches
          // each that still uses it.
          m->SetSharedMesh(Ref<Mesh>(mesh_.get()));
          c = m;
        }
      }
      // Pieces 0, 11, 22, 33 and 44 become triggers, again at least one of each shape.
      if (i % 11 == 0) c->SetIsTrigger(true);
      colliders_.push_back(c);
    }
  }

  // The triangle list is fixed to indices 0 to 3, so callers must pass four vertices. Four faces
  // in two windings make eight triangles.
  static std::unique_ptr<Mesh> MakeMesh(std::string name, std::vector<Vector3> vertices) {
    auto mesh = std::make_unique<Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices));
    // Both windings, so every face is hit from either side.
    mesh->SetTriangles({0, 1, 2, 0, 2, 1, 0, 1, 3, 0, 3, 1, 0, 2, 3, 0, 3, 2, 1, 2, 3, 1, 3, 2});
    return mesh;
  }
  static Vector3 RandomPoint() {
    // The z range begins at 4 while the eyes sit at z 1 or less, so at first no eye coincides with
    // a piece and no ray has a zero direction.
    return {Random::Range(-6.0f, 6.0f), Random::Range(-6.0f, 6.0f), Random::Range(4.0f, 16.0f)};
  }

  // Every collider the mask accepts, each tested alone and afresh, nearest first.
  static std::vector<RaycastHit> Reference(const Ray& ray, float max_distance, int mask) {
    PhysicsWorld& physics = *PhysicsWorld::Current();
    std::vector<RaycastHit> hits;
    // Each collider gets the full limit, with no narrowing from earlier hits. Accepts is shared
    // with the queries, so the comparison covers casting and ordering, not the filter.
    for (Collider* c : physics.Colliders()) {
      RaycastHit hit;
      if (physics.Accepts(*c, mask) && c->Raycast(ray, hit, max_distance)) hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
      // Must break ties as the queries do, or equal distances would be reported as differences.
      if (a.distance != b.distance) return a.distance < b.distance;
      return a.collider->InstanceId() < b.collider->InstanceId();
    });
    return hits;
  }

  // Compares exactly, with no tolerance: both paths must arrive at the very same floats.
  static void ExpectSame(const RaycastHit& got, const RaycastHit& want) {
    EXPECT_EQ(got.collider.Get(), want.collider.Get());
    EXPECT_EQ(got.distance, want.distance);
    EXPECT_EQ(got.point, want.point);
    EXPECT_EQ(got.normal, want.normal);
    EXPECT_EQ(got.triangle_index, want.triangle_index);
  }

  // Rays from a few eyes at every collider's object, through the scene beyond it.
  int CheckAgainstReference() {
    int hits = 0;
    const Vector3 eyes[] = {{0, 0, 0}, {8, 3, -2}, {-5, -7, 1}};
    const int masks[] = {Physics::kDefaultRaycastLayers, 1 << 9, Physics::kAllLayers};
    // The second limit cuts rays off inside the scene, whose pieces start as deep as z = 16.
    const float limits[] = {Mathf::Infinity, 12.0f};
    std::vector<RaycastHit> all;
    for (const Vector3& eye : eyes) {
      for (Collider* target : colliders_) {
        // A destroyed collider's pointer stays in colliders_; it is skipped here before its
        // transform is asked for.
        if (!Ref<Collider>(target)) continue;
        Ray ray(eye, target->GetTransform()->Position() - eye);
        for (int mask : masks) {
          for (float limit : limits) {
            std::vector<RaycastHit> want = Reference(ray, limit, mask);
            // The same vector serves every cast, so hits left over from the previous one would
            // show as a wrong size.
            Physics::RaycastAll(ray, all, limit, mask);
            EXPECT_EQ(all.size(), want.size());
            // EXPECT_EQ does not stop on a size mismatch, and ASSERT_EQ cannot be used in a
            // function returning int, so the loop is held to the shorter list.
            for (size_t k = 0; k < std::min(all.size(), want.size()); ++k)
              ExpectSame(all[k], want[k]);
            RaycastHit nearest;
            bool found = Physics::Raycast(ray, nearest, limit, mask);
            EXPECT_EQ(found, !want.empty());
            if (found && !want.empty()) ExpectSame(nearest, want.front());
            // Counts the expected hits, which lets the caller show that the comparison was not
            // made on empty results.
            hits += static_cast<int>(want.size());
          }
        }
      }
    }
    return hits;
  }

  std::unique_ptr<Mesh> mesh_;
  std::unique_ptr<Mesh> other_mesh_;
  std::vector<GameObject*> groups_;
  // In order of creation; the test relies on it to find a piece by its shape.
  std::vector<Collider*> colliders_;
};

TEST_F(PickingCacheTest, QueriesMatchTheFreshPathThroughEveryKindOfChange) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // These helpers undo the i % 4 of SetUp: box(1) is piece 4 and mesh(1) is piece 7. Valid
  // arguments are 0 to 11, and the unchecked casts are right only while the switch in SetUp keeps
  // its order.
  auto box = [this](int i) { return static_cast<BoxCollider*>(colliders_[i * 4]); };
  auto sphere = [this](int i) { return static_cast<SphereCollider*>(colliders_[i * 4 + 1]); };
  auto capsule = [this](int i) { return static_cast<CapsuleCollider*>(colliders_[i * 4 + 2]); };
  auto mesh = [this](int i) { return static_cast<MeshCollider*>(colliders_[i * 4 + 3]); };
  const Change changes[] = {
      {"as made", [] {}},
      {"a group moves",
       [&] {
         // Only the parent is touched, so its pieces' boxes must follow without a call on any
         // collider.
         groups_[0]->GetTransform()->Translate({1.5f, -0.5f, 2.0f});
       }},
      {"a group turns and grows",
       [&] {
         groups_[1]->GetTransform()->Rotate({0, 40, 10});
         groups_[1]->GetTransform()->SetLocalScale({1.5f, 1.5f, 0.75f});
       }},
      {"pieces move, turn and scale",
       [&] {
         box(1)->GetTransform()->SetPosition({0.3f, 0.2f, 6.0f});
         sphere(2)->GetTransform()->SetLocalScale({3, 1, 1});
         capsule(3)->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
         mesh(4)->GetTransform()->SetLocalPosition({-1, 2, 5});
       }},
      {"a piece changes parent",
       [&] { box(2)->GetTransform()->SetParent(groups_[3]->GetTransform(), false); }},
      {"shapes change through their setters",
       [&] {
         box(3)->SetSize({4, 0.2f, 3});
         box(4)->SetCenter({1, 1, 0});
         sphere(3)->SetRadius(2.5f);
         sphere(4)->SetCenter({0, -1, 0});
         capsule(4)->SetHeight(7.0f);
         capsule(5)->SetRadius(1.5f);
         capsule(6)->SetDirection(0);
         capsule(7)->SetCenter({0.5f, 0, 0});
       }},
      {"shapes change through their registered fields, as scene files set them",
       [&] {
         const TypeInfo* type = box(5)->Type();
         // A failed ASSERT leaves this lambda, not the test, so the comparison for this row still
         // runs.
         ASSERT_NE(type, nullptr);
         type->FindField("size")->set(*box(5), Variant(Vector3(5, 5, 0.5f)));
         sphere(5)->Type()->FindField("radius")->set(*sphere(5), Variant(3.0f));
         capsule(8)->Type()->FindField("height")->set(*capsule(8), Variant(0.5f));
       }},
      {"a mesh is swapped, edited and lost",
       [&] {
         mesh(5)->SetSharedMesh(Ref<Mesh>(other_mesh_.get()));
         mesh_->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}});
         // mesh(5) is left referring to a mesh that no longer exists, and both paths must agree on
         // that too.
         other_mesh_.reset();
       }},
      {"colliders and objects switch off, layers and triggers change",
       [&] {
         box(6)->SetEnabled(false);
         sphere(6)->GetGameObject()->SetActive(false);
         groups_[2]->SetActive(false);
         // Piece 38 moves from layer 0 to 9 while its group is switched off. The next row does not
         // undo this, so the mask 1 << 9 gains a piece from then on.
         capsule(9)->GetGameObject()->SetLayer(9);
         Physics::SetQueriesHitTriggers(false);
       }},
      {"and back on, moved while away",
       [&] {
         // Moved before being switched on again, so a box kept from before the group went inactive
         // would now be in the wrong place.
         groups_[2]->GetTransform()->Translate({0, 0, -3});
         groups_[2]->SetActive(true);
         sphere(6)->GetGameObject()->SetActive(true);
         box(6)->SetEnabled(true);
         Physics::SetQueriesHitTriggers(true);
       }},
      {"a collider is destroyed", [&] { DestroyImmediate(box(7)); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    // Enough hits that a stale box would show.
    EXPECT_GT(CheckAgainstReference(), 100);
  }
}

}  // namespace
}  // namespace engine
