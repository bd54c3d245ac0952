#pragma once

// Shared by the tests of the doll's house's graphs: the inventory's game scene (camera, HUD,
// inventory, the "Desk" face) with the skeleton of one graph built in it, every puzzle item of
// the skeleton on the desk face so that taps reach it, and the graph's component on an object of
// its own. The level graph itself is built in the tutorial's game (hint text, flashing HUD
// buttons), with the level's state saver beside its component.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseComponent.h"
#include "game/levels/dollshouse/DollsHouseScene.h"
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"
#include "game/levels/tutorial/TutorialGraphTestSupport.h"
#include "game/levels/tutorial/TutorialTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemWeatherVane.h"

namespace cindral::levels::testing {

class DollsHouseTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterDollsHouseTypes(engine::TypeRegistry::Global());
  }
};

// The doll's house graph on the skeleton of its own bindings (the nested tutorial's among them),
// under the script master with the state saver the level places beside it.
class DollsHouseGraphTest : public cindral::testing::TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    RegisterDollsHouseTypes(engine::TypeRegistry::Global());
  }

  // A saved game scene is applied before the first frame, as a load does; `before_start` runs
  // once the component is placed.
  void BuildDollsHouse(const std::string& saved = std::string(),
                       const std::function<void()>& before_start = nullptr,
                       const std::function<void(LevelSkeleton&)>& prepare = nullptr) {
    // The nested tutorial's items, as the tutorial's own tests define them.
    for (int o : kItems) Define(Obj(o), kWokenByTheTutorial.count(o) != 0 ? 0 : 2);
    for (int item : {12, 28}) DefineItem(Lit(item));
    // The house's own puzzle items, active from the start.
    for (int k = 1; k <= dollshouse::kSceneObjectCount; ++k) {
      const char* kind = dollshouse::kSceneObjects[k].kind;
      for (const char* item : {"PuzzleItemReceiveInventory", "PuzzleItemButton",
                               "PuzzleItemFreeRotateWithSolution", "InventoryItemPickup",
                               "PuzzleItemRotateSegments", "PuzzleItemWeatherVane"})
        if (kind != nullptr && std::string(kind) == item) Define(DollsHouse::ObjectName(k), 2);
    }
    MakeTutorialGame();
    events_ = engine::GameObject::CreateIn(game_scene_, "CrossSceneEvents")
                  ->AddComponent<CrossSceneEventManager>();
    DollsHouse shape;
    LevelSkeleton skeleton = MakeSkeleton();
    ItemKind<PuzzleItemWeatherVane>(skeleton, "PuzzleItemWeatherVane");
    ItemKind<PuzzleItemRotateSegments>(skeleton, "PuzzleItemRotateSegments");
    ItemKind<PuzzleItemFreeRotateWithSolution>(skeleton, "PuzzleItemFreeRotateWithSolution");
    skeleton.LeaveOut(LevelSkeleton::kControllerObject);
    if (prepare) prepare(skeleton);
    skeleton.Build(game_scene_, shape);
    ArrangeButtons(skeleton);
    made_ = skeleton.Made();
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    holder_ = engine::GameObject::Create("DollsHouseGraph", master->GetTransform());
    component_ = holder_->AddComponent<DollsHouseComponent>();
    saver_ = holder_->AddComponent<UScriptStateSaver>();
    if (before_start) before_start();
    if (!saved.empty()) LoadGameScene(saved);
    Step();
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
  }

  // A fresh World for a restore or the next case of a table.
  void Again() {
    RestartGame({});
    engine::LayerMask::SetLayerName(kShownLayer, InventoryItemInstance::kShownLayerName);
    engine::LayerMask::SetLayerName(kHiddenLayer, InventoryItemInstance::kHiddenLayerName);
    Logged().Clear();
  }

  // The node of the k-th of a class, and a constant of it.
  const engine::GraphTable::Node& NodeOf(const std::string& node_class, int k) const {
    const std::string label = DollsHouse::NodeLabel(node_class, k);
    for (const engine::GraphTable::Node& node : graph_->Table()->Nodes())
      if (node.label == label) return node;
    ADD_FAILURE() << node_class << " #" << k << " is not declared";
    return graph_->Table()->Nodes().front();
  }
  engine::Variant Const(const std::string& node_class, int k, const std::string& socket) const {
    const engine::GraphTable::Node& node = NodeOf(node_class, k);
    int index = node.adapter->FindSocket(socket);
    if (index < 0) {
      ADD_FAILURE() << node_class << " has no socket " << socket;
      return engine::Variant();
    }
    return node.sockets.At(index);
  }

  // A binding of the graph by label; fails the test when there is none.
  const engine::GraphTable::Binding& BindingAt(const std::string& label) const {
    for (const engine::GraphTable::Binding& binding : graph_->Table()->Bindings())
      if (binding.label == label) return binding;
    ADD_FAILURE() << "no binding " << label;
    return graph_->Table()->Bindings().front();
  }
  engine::GameObject* Object(int k) const {
    return engine::GameObject::Find(DollsHouse::ObjectName(k));
  }
  std::string Text(const std::string& variable) const {
    const engine::Variant* value = graph_->VariableValue(variable);
    return value != nullptr ? value->AsString() : std::string("<none>");
  }

  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  int Errors() { return Logged().Count(engine::LogLevel::kError); }

  DollsHouseComponent* component_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  DollsHouse* graph_ = nullptr;
  engine::GameObject* holder_ = nullptr;
  CrossSceneEventManager* events_ = nullptr;
  std::vector<std::string> made_;
};

}  // namespace cindral::levels::testing
