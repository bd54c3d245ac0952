#pragma once

// Shared by the tests of the doll's house's graphs: the inventory's game scene (camera, HUD,
// inventory, the "Desk" face) with the skeleton of one graph built in it, every puzzle item of
// the skeleton on the desk face so that taps reach it, and the graph's component on an object of
// its own. The level graph itself is built in the tutorial's game (hint text, flashing HUD
// buttons), with the level's state saver beside its component, dressed with the level data its
// bindings do not make: each receiver takes its placement's item, each clip a node plays is on
// its objects, cutscenes are short, the camera effects hold the flashes' clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/ErrorLines.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/FadeManager.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseComponent.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseScene.h"
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"
#include "game/levels/tutorial/TutorialGraphTestSupport.h"
#include "game/levels/tutorial/TutorialTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemWeatherVane.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels::testing {

class DollsHouseTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterDollsHouseTypes(engine::TypeRegistry::Global());
  }
  // The errors but those that name the object: a test that takes a component away, or names an
  // item nothing defines, hears the steps that meet it say so.
  int ErrorsBesides(const std::string& name) {
    return ErrorsButUnfoundAtStart() - engine::testing::ErrorLinesNaming(Logged(), name);
  }
};

// The doll's house graph on the skeleton of its own bindings (the nested tutorial's among them),
// under the script master with the state saver the level places beside it.
class DollsHouseGraphTest : public cindral::testing::TutorialTest {
 protected:
  static constexpr float kClipSeconds = 0.25f;
  static constexpr float kCutsceneSeconds = 0.5f;
  // Where a receiver stands while an item is dropped on it: in front of the buttons.
  static constexpr engine::Vector3 kReceiverAt{0.0f, 0.4f, 4.0f};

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
    for (int k = 1; k <= 14; ++k) DefineItem(dollshouse::kItems[k]);
    // Area 4's items the house wakes from afar.
    for (const char* target : dollshouse::kStateTargets) Define(target, 0, DollsHouse::AreaName(4));
    // And area 1's lock the spring's placement wakes, and area 7's case the medallion wakes.
    Define(dollshouse::kReopenedAreaTarget, 0, DollsHouse::AreaName(1));
    Define(dollshouse::kPolishingAreaTarget, 0, DollsHouse::AreaName(7));
    // The house's own puzzle items, active from the start.
    for (int k = 1; k <= dollshouse::kSceneObjectCount; ++k) {
      const char* kind = dollshouse::kSceneObjects[k].kind;
      for (const char* item :
           {"PuzzleItemReceiveInventory", "PuzzleItemButton", "PuzzleItemFreeRotateWithSolution",
            "InventoryItemPickup", "PuzzleItemRotateSegments", "PuzzleItemWeatherVane"})
        if (kind != nullptr && std::string(kind) == item) Define(DollsHouse::ObjectName(k), 2);
    }
    // But the attic's entrance, which sleeps until the house wakes it.
    Define(DollsHouse::ObjectName(183), 0);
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
    Dress();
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

  template <class C>
  C* Component(int k) const {
    engine::GameObject* object = Object(k);
    return object != nullptr ? object->GetComponent<C>() : nullptr;
  }
  Face* FaceOf(int k) const { return Component<Face>(k); }
  bool Locked(int k) const { return FaceOf(k) != nullptr && FaceOf(k)->IsLocked(); }
  int StateOf(int k) const {
    auto* item = Component<PuzzleItem>(k);
    return item != nullptr ? item->GetState() : -1;
  }
  bool Visible(int k) const {
    auto* visibility = Component<VisibilityController>(k);
    return visibility != nullptr && visibility->IsVisible();
  }
  bool Playing(int k, const std::string& clip) const {
    auto* animation = Component<engine::Animation>(k);
    return animation != nullptr && animation->IsPlaying(clip);
  }
  bool HudShown() const { return hud_buttons_->BlocksRaycasts(); }
  std::string Checkpoint(int k) const { return dollshouse::kCheckpoints[k]; }
  bool Checkpointed(const std::string& name) const {
    const std::vector<int>& reached = slots_->CurrentSlot()->checkpoints;
    return std::find(reached.begin(), reached.end(), SaveSlotInfo::CheckpointHash(name)) !=
           reached.end();
  }
  Face* CurrentFace() const { return controller_->CurrentFace(); }
  // Steps until the camera rests on face #k with input free; false when it does not.
  bool SettlesOn(int k, int max_frames = 1200) {
    return StepUntil(
        [&] {
          return driver_->IsIdle() && !controller_->IsInputBlocked() && CurrentFace() == FaceOf(k);
        },
        max_frames);
  }

  // The item on the bar (collected when missing), in the state given.
  void Hold(const std::string& item, const std::string& state = std::string()) {
    if (!inventory_->IsHeld(item)) {
      Collect(item);
      Step(10);  // the icon comes onto the bar
    }
    inventory_->FindItem(item)->state_string = state;
  }
  // The item dragged from its slot on the bar onto receiver #k, which stands in front of the
  // other items for the drop and goes back out of the way after it.
  void DropOn(const std::string& item, int receiver) {
    engine::GameObject* object = Object(receiver);
    ASSERT_NE(object, nullptr) << "receiver #" << receiver;
    int slot = -1;
    for (size_t i = 0; i < bar_->Items().size(); ++i)
      if (bar_->Items()[i].item_name == item) slot = static_cast<int>(i) - bar_->FirstIndex();
    ASSERT_GE(slot, 0) << item << " is not on the bar";
    const engine::Vector3 was = object->GetTransform()->Position();
    object->GetTransform()->SetPosition(kReceiverAt);
    Drag({SlotX(slot), kSlotY}, ScreenOf(kReceiverAt));
    object->GetTransform()->SetPosition(was);
  }
  // Placement k's correct item (in its state) held and dropped on its receiver.
  void Place(int placement, const std::string& state = std::string()) {
    Hold(dollshouse::kItems[placement], state);
    DropOn(dollshouse::kItems[placement], dollshouse::kPlacementReceivers[placement]);
  }
  // Closes the message box by a touch once its dismiss delay allows it.
  void Dismiss() {
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 300)) << "no message to close";
    StepSeconds(2.1f);
    Touches().TouchDown(0, engine::Vector2{50, 50});
    Step();
    Touches().TouchUp(0);
    Step();
  }
  std::string Message() const { return box_->IsPending() ? box_->MessageKey() : std::string(); }

  // What the last checkpoint's save handed to the writer for the game scene.
  std::string SavedByTheCheckpoint() {
    SaveManager* saves = SaveManager::Instance();
    if (saves == nullptr) {
      ADD_FAILURE() << "no save manager";
      return std::string();
    }
    Step();
    saves->WaitForWriter();
    const SceneSaveEntry* entry = saves->Store().FindEntry(kGameScene);
    if (entry == nullptr) {
      ADD_FAILURE() << "nothing saved";
      return std::string();
    }
    return entry->data;
  }

  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // The errors, but the tutorial's milestone catch-up setting the angles of the items this game
  // makes tap-solved buttons: those steps say they find no rotatable, and go on.
  int Errors() {
    return ErrorsButUnfoundAtStart() - engine::testing::ErrorLinesFindingNoRotatable(Logged());
  }
  // The errors, as above, but those that name the object a test took away.
  int ErrorsBesides(const std::string& name) {
    return Errors() - engine::testing::ErrorLinesNaming(Logged(), name);
  }

  // Level data the bindings do not make, placed before the first frame.
  void Dress() {
    using namespace dollshouse;
    desk_->SetContainsAll(true);
    for (int k = 1; k <= 14; ++k)
      if (auto* receiver = Component<PuzzleItemReceiveInventory>(kPlacementReceivers[k]))
        receiver->SetExpectedItems({dollshouse::kItems[k]});
    for (int k = 1; k <= kSceneObjectCount; ++k)
      if (auto* cutscene = Component<engine::Cutscene>(k)) cutscene->SetLength(kCutsceneSeconds);
    // Each saved-animation node's clip on every object it plays on, lists by their members.
    for (const SocketFeed& feed : kSocketFeeds) {
      if (std::string(feed.node_class) != "PlaySavedAnimationNode") continue;
      for (int k : ObjectsOf(feed.from))
        if (engine::GameObject* object = Object(k))
          if (auto* animation = object->GetComponent<engine::Animation>();
              animation == nullptr || animation->GetClip(kAnimations[feed.k]) == nullptr)
            AddClip(object, kAnimations[feed.k], kClipSeconds);
    }
    // What the stopping node stops is animated, as the scene's own objects are.
    for (const SocketFeed& feed : kSocketFeeds) {
      if (std::string(feed.node_class) != "StopSavedAnimationNode") continue;
      for (int k : ObjectsOf(feed.from))
        if (engine::GameObject* object = Object(k))
          if (object->GetComponent<engine::Animation>() == nullptr)
            AddClip(object, kStoppedAnimation, kClipSeconds);
    }
    // The camera effects hold the flashes: each clip covers the screen a tenth of a second in.
    if (auto* source = Component<FadeAnimationEventSource>(3)) {
      auto* animation = Object(3)->GetComponent<engine::Animation>();
      if (animation == nullptr) animation = Object(3)->AddComponent<engine::Animation>();
      animation->SetPlayAutomatically(false);
      for (int k = 1; k <= 4; ++k) {
        clips_.push_back(std::make_unique<engine::AnimationClip>(kSetStrings[k], 0.5f));
        engine::AnimationEvent trigger;
        trigger.time = 0.1f;
        trigger.function_name = "TriggerFade";
        clips_.back()->AddEvent(trigger);
        animation->AddClip(clips_.back().get());
      }
      controller_->SetLightingEffect(source);
    }
    FadeManager::EnsureInstance();
  }
  // The scene objects a variable of the hook-up names: one, or a list's members.
  static std::vector<int> ObjectsOf(const std::string& label) {
    using namespace dollshouse;
    auto object_of = [](int label) {
      for (const HookUpRow& row : kHookUp)
        if (row.label == label) return row.object;
      return 0;
    };
    if (label[0] == 'O') return {object_of(std::stoi(label.substr(1)))};
    std::vector<int> members;
    const int list = std::stoi(label.substr(1)) - kTextVariableCount - 1;
    if (list >= 0 && list < 4)
      for (int i = 0; i < kListSlots[list]; ++i) members.push_back(object_of(kListFirst[list] + i));
    return members;
  }

  DollsHouseComponent* component_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  DollsHouse* graph_ = nullptr;
  engine::GameObject* holder_ = nullptr;
  CrossSceneEventManager* events_ = nullptr;
  std::vector<std::string> made_;
};

}  // namespace cindral::levels::testing
