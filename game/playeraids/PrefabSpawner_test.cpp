// Where a spawner puts the copy of its prefab.
#include "game/playeraids/PrefabSpawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Vector3;

// Builds a template away from the origin at (7, 7, 7), so a copy that merely kept the template's
// position would fail the position checks. The shelf at (0, 1, 0) gives spawners a parent that is
// not at the origin, which makes local and world positions differ.
class PrefabSpawnerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::Scene* templates = MakeScene("Templates");
    prefab_ = engine::GameObject::CreateIn(templates, "Lantern");
    prefab_->GetTransform()->SetPosition({7, 7, 7});
    MakeScene("Game");
    holder_ = engine::GameObject::Create("Shelf");
    holder_->GetTransform()->SetPosition({0, 1, 0});
    point_ = engine::GameObject::Create("Point")->GetTransform();
    point_->SetPosition({5, 0, 0});
    point_->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  }

  PrefabSpawner* MakeSpawner(bool take_my_place, bool parent_to_me, bool at_point) {
    engine::GameObject* object = engine::GameObject::Create("Spot", holder_->GetTransform());
    // Under the shelf this is (0, 1, 0) + (1, 2, 3) = (1, 3, 3) in the world, the position
    // expected wherever no point is used.
    object->GetTransform()->SetLocalPosition({1, 2, 3});
    // Differs from the template's scale of 1, so the copy's scale shows whether it was taken from
    // the spawner.
    object->GetTransform()->SetLocalScale({2, 2, 2});
    auto* spawner = object->AddComponent<PrefabSpawner>();
    spawner->SetPrefab(prefab_);
    spawner->SetTakeMyPlace(take_my_place);
    spawner->SetParentToMe(parent_to_me);
    if (at_point) spawner->SetSpawnPoint(point_);
    return spawner;
  }

  engine::GameObject* prefab_ = nullptr;
  engine::GameObject* holder_ = nullptr;
  engine::Transform* point_ = nullptr;
};

TEST_F(PrefabSpawnerTest, PlacesTheCopyByItsSettings) {
  struct Case {
    const char* what;
    bool take_my_place;
    bool parent_to_me;
    bool at_point;
    const char* name;
    const char* parent;  // "" for a root
    Vector3 position;    // world
    Vector3 scale;       // local
    bool spawner_stays;
  };
  // Scale 2 is expected only where the copy takes over the spawner's local transform. With a
  // point, the place is taken in name and parent alone: the scale stays 1 and the spawner remains.
  const Case cases[] = {
      {"under the spawner", false, true, false, "Lantern", "Spot", {1, 3, 3}, {1, 1, 1}, true},
      {"at the spawner", false, false, false, "Lantern", "", {1, 3, 3}, {1, 1, 1}, true},
      {"in its place", true, true, false, "Spot", "Shelf", {1, 3, 3}, {2, 2, 2}, false},
      {"at the point", false, false, true, "Lantern", "", {5, 0, 0}, {1, 1, 1}, true},
      {"in its place, at the point",
       true,
       false,
       true,
       "Spot",
       "Shelf",
       {5, 0, 0},
       {1, 1, 1},
       true},
  };
  for (const Case& c : cases) {
    std::vector<engine::GameObject*> heard;
    // Subscribed before the step, because the spawner makes its copy when it starts during that
    // step.
    auto subscription =
        PrefabSpawner::Spawned().Add([&](engine::Object*, const PrefabSpawnedArgs& args) {
          heard.push_back(args.spawned.Get());
        });
    // A weak reference, so that after the step it can tell whether the spawner destroyed itself.
    engine::Ref<PrefabSpawner> spawner(MakeSpawner(c.take_my_place, c.parent_to_me, c.at_point));
    Step();
    // The handler writes to a vector local to this pass, so it must be gone before the pass ends.
    subscription.Remove();
    ASSERT_EQ(heard.size(), 1u) << c.what;
    engine::GameObject* copy = heard.front();
    EXPECT_EQ(copy->Name(), c.name) << c.what;
    engine::Transform* parent = copy->GetTransform()->Parent();
    EXPECT_EQ(parent != nullptr ? parent->GetGameObject()->Name() : "", c.parent) << c.what;
    Vector3 position = copy->GetTransform()->Position();
    EXPECT_NEAR((position - c.position).Magnitude(), 0.0f, 1e-4f) << c.what;
    EXPECT_EQ(copy->GetTransform()->LocalScale(), c.scale) << c.what;
    EXPECT_EQ(static_cast<bool>(spawner), c.spawner_stays) << c.what;
    // Clears the pass's objects, so the next case starts with just the shelf and the point. The
    // spawner is already gone in the case that took its place without a point.
    engine::DestroyImmediate(copy);
    if (spawner) engine::DestroyImmediate(spawner->GetGameObject());
    Step();
  }
}

TEST_F(PrefabSpawnerTest, ALoaderSuppliesThePrefabAndNoneLogsAnError) {
  PrefabSpawner* spawner = MakeSpawner(false, true, false);
  spawner->SetPrefab(nullptr);
  Step();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "has no prefab"));
  // The failed start leaves the spawner usable: a direct call with a loader and no point then
  // copies the template under it.
  spawner->SetPrefabLoader([this] { return prefab_; });
  engine::GameObject* copy = spawner->Spawn(nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform()->Parent(), spawner->GetTransform());
}

}  // namespace
}  // namespace cindral
