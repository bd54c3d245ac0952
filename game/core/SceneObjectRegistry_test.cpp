#include "game/core/SceneObjectRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

// A level graph's component with nothing in it, for its name lookups.
class LookupGraphComponent : public engine::GraphComponent {
 public:
  LookupGraphComponent() : engine::GraphComponent(std::make_unique<engine::ScriptGraph>()) {}
  engine::ScriptGraph& Graph() { return *LogicAs<engine::ScriptGraph>(); }
};

class SceneObjectRegistryTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    controller_ = GameObject::Create("GameController")->AddComponent<CindralController>();
    GameObject* grand = GameObject::Create("Grand");
    GameObject* parent = GameObject::Create("B", grand->GetTransform());
    nested_ = GameObject::Create("Obj", parent->GetTransform());
    root_ = GameObject::Create("Root");
    // Found by the engine's search only: not registered.
    unregistered_ = GameObject::Create("Loose", parent->GetTransform());
  }

  // A registry over the objects, woken at once on an inactive holder made active.
  SceneObjectRegistry* MakeRegistry(std::vector<engine::Ref<GameObject>> objects) {
    GameObject* holder = GameObject::Create("Registry");
    holder->SetActive(false);
    auto* registry = holder->AddComponent<SceneObjectRegistry>();
    registry->SetObjects(std::move(objects));
    holder->SetActive(true);
    return registry;
  }

  CindralController* controller_ = nullptr;
  GameObject* nested_ = nullptr;
  GameObject* root_ = nullptr;
  GameObject* unregistered_ = nullptr;
};

TEST_F(SceneObjectRegistryTest, WakingRegistersWithTheController) {
  SceneObjectRegistry* registry = MakeRegistry({nested_, root_});
  EXPECT_TRUE(registry->IsRegistered());
  EXPECT_EQ(controller_->ObjectRegistry(), registry);
  EXPECT_EQ(CindralController::FindNamedObject("Obj"), nested_);
  engine::DestroyImmediate(registry->GetGameObject());
  EXPECT_EQ(controller_->ObjectRegistry(), nullptr);
  EXPECT_EQ(CindralController::FindNamedObject("Grand/B/Obj"), nested_);  // the engine's search
}

TEST_F(SceneObjectRegistryTest, FindByNameAndPath) {
  // A second registered object named Obj, but a root: the last of a name wins the table.
  GameObject* other_obj = GameObject::Create("Elsewhere");
  GameObject* renamed = GameObject::Create("Obj", other_obj->GetTransform());
  SceneObjectRegistry* registry = MakeRegistry({renamed, nested_, root_});
  struct Case {
    std::string query;
    GameObject* expected;
  } cases[] = {
      {"Obj", nested_},
      {"/Obj", nested_},
      {"P/Obj", nested_},           // any parent will do for two elements
      {"Anything/B/Obj", nested_},  // the first element is never compared
      {"Grand/B/Obj", nested_},
      {"/X/Y/B/Obj", nullptr},  // Y would be the grandparent's name
      // The table's answer is dropped; the engine's search then decides.
      {"Grand/C/Obj", nullptr},
      // Two elements only ask for some parent: the table's Obj wins over the engine's.
      {"Elsewhere/Obj", nested_},
      {"Root", root_},
      {"P/Root", nullptr},  // a registered root has no parent
      {"Loose", unregistered_},
      {"Grand/B/Loose", unregistered_},
      {"Nothing", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(registry->Find(c.query), c.expected);
  }
}

TEST_F(SceneObjectRegistryTest, TheControllerInventoryAndEyepieceObjectsAreFoundByName) {
  GameObject* goggles = GameObject::Create("Goggles");
  goggles->AddComponent<GogglesController>();
  GameObject* inventory = GameObject::Create("Inventory");
  inventory->AddComponent<InventoryManager>();
  SceneObjectRegistry* registry = MakeRegistry({root_});
  // Inactive, so the engine's search would miss them.
  goggles->SetActive(false);
  inventory->SetActive(false);
  controller_->GetGameObject()->SetActive(false);
  EXPECT_EQ(registry->Find("GameController"), controller_->GetGameObject());
  EXPECT_EQ(registry->Find("/Goggles"), goggles);
  EXPECT_EQ(registry->Find("Inventory"), inventory);
  EXPECT_EQ(engine::GameObject::Find("Goggles"), nullptr);
}

TEST_F(SceneObjectRegistryTest, DestroyedObjectsFallThroughToTheSearch) {
  SceneObjectRegistry* registry = MakeRegistry({nested_});
  engine::DestroyImmediate(nested_);
  EXPECT_EQ(registry->Find("Obj"), nullptr);
  GameObject* replacement = GameObject::Create("Obj");
  EXPECT_EQ(registry->Find("Obj"), replacement);
}

TEST_F(SceneObjectRegistryTest, EmptySlotsAreSkippedWithAWarning) {
  GameObject* doomed = GameObject::Create("Doomed");
  engine::Ref<GameObject> gone = doomed;
  engine::DestroyImmediate(doomed);
  SceneObjectRegistry* registry = MakeRegistry({nullptr, root_, gone});
  EXPECT_TRUE(registry->IsRegistered());
  EXPECT_EQ(registry->Find("Root"), root_);
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "slot 0"));
}

// The game scene's table lists its Obj; an area loaded beside it has one of its own. The area's
// graph binds its own, the game scene's graph the listed one.
TEST_F(SceneObjectRegistryTest, AnAreaGraphTakesItsOwnObjectOverTheGameScenesListedOne) {
  engine::TypeRegistry::Global().Register<LookupGraphComponent>("TestLookupGraphComponent");
  MakeRegistry({nested_});
  engine::Scene* game = nested_->GetScene();
  engine::Scene* area = MakeScene("Area");
  GameObject* own = GameObject::CreateIn(area, "Obj");
  ASSERT_EQ(CindralController::FindNamedObject("Obj"), nested_);
  auto* area_graph = GameObject::CreateIn(area, "AreaGraph")->AddComponent<LookupGraphComponent>();
  auto* game_graph = GameObject::CreateIn(game, "GameGraph")->AddComponent<LookupGraphComponent>();
  EXPECT_EQ(area_graph->Graph().FindNamed("Obj"), own);
  EXPECT_EQ(game_graph->Graph().FindNamed("Obj"), nested_);
  EXPECT_EQ(area_graph->Graph().FindNamed("Root"), root_) << "a name the area lacks";
}

TEST_F(SceneObjectRegistryTest, WithoutAControllerAtWakeItStaysUnused) {
  engine::DestroyImmediate(controller_->GetGameObject());
  SceneObjectRegistry* registry = MakeRegistry({root_});
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no game controller"));
  CindralController* late = GameObject::Create("Late")->AddComponent<CindralController>();
  Step();
  EXPECT_FALSE(registry->IsRegistered());
  EXPECT_EQ(late->ObjectRegistry(), nullptr);
  EXPECT_EQ(CindralController::FindNamedObject("Root"), root_);  // the engine's search

  // Another registry's leave does not clear the one registered.
  SceneObjectRegistry* second = MakeRegistry({root_});
  late->UnregisterObjectRegistry(registry);
  EXPECT_EQ(late->ObjectRegistry(), second);
}

}  // namespace
}  // namespace cindral
