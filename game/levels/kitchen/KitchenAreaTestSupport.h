#pragma once

// Shared by the tests of the kitchen's larger graphs: the tutorial's game, whose faces the
// camera can reach, whose cutscenes end at a face and whose HUD plays its clips, with the hint,
// cross-scene and fade managers and the eyepiece, and the graph's component on an object of its
// own, started on the skeleton of its own bindings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/FadeManager.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/kitchen/RegisterKitchenTypes.h"
#include "game/levels/tutorial/TutorialTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"

namespace cindral::levels::testing {

class KitchenAreaTest : public cindral::testing::TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    RegisterKitchenTypes(engine::TypeRegistry::Global());
  }

  // The game with G's skeleton and C on "AreaGraph", started. Every bound name (the nested
  // graphs' too) is defined as a
  // puzzle item in the state `state_of` gives it; `prepare` adjusts the skeleton before it is
  // built, `before_start` runs once the component is placed, and a saved game scene is applied
  // before the first frame, as a load does.
  template <class C, class G>
  C* BuildArea(const std::function<int(const std::string&)>& state_of,
               const std::function<void(LevelSkeleton&)>& prepare = nullptr,
               const std::string& saved = std::string(),
               const std::function<void()>& before_start = nullptr) {
    G shape;
    DefineBound(*shape.Table(), state_of);
    MakeTutorialGame();
    desk_->SetContainsAll(true);
    hints_ = engine::GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    events_ = engine::GameObject::CreateIn(game_scene_, "CrossSceneEvents")
                  ->AddComponent<CrossSceneEventManager>();
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    FadeManager::EnsureInstance();
    // Made in place: the skeleton's kinds hold on to the skeleton itself, so it must not move.
    skeleton_.reset(new LevelSkeleton(MakeSkeleton()));
    skeleton_->LeaveOut(LevelSkeleton::kControllerObject);
    if (prepare) prepare(*skeleton_);
    engine::Scene* scene = area_scene_ != nullptr ? area_scene_ : game_scene_;
    skeleton_->Build(scene, shape);
    ArrangeButtons(*skeleton_);
    for (const std::string& name : skeleton_->Made())
      if (auto* cutscene = skeleton_->Find(name)->GetComponent<engine::Cutscene>())
        cutscene->SetLength(kCutsceneSeconds);
    holder_ = engine::GameObject::CreateIn(scene, "AreaGraph");
    C* component = holder_->AddComponent<C>();
    if (before_start) before_start();
    if (!saved.empty()) LoadGameScene(saved);
    Step();
    return component;
  }

  // Every name the graph and the graphs it nests bind, as a puzzle item.
  void DefineBound(const engine::GraphTable& table,
                   const std::function<int(const std::string&)>& state_of) {
    for (const engine::GraphTable::Binding& binding : table.Bindings()) {
      const std::string& name = binding.object->BindingName();
      if (!name.empty()) Define(name, state_of(name));
    }
    for (const engine::GraphTable::Nested& nested : table.NestedGraphs())
      if (const engine::GraphTable* inner = nested.graph->Table()) DefineBound(*inner, state_of);
  }

  // The area's asset lists (nothing to stream), so that it may be preloaded and entered.
  void WriteAssetLists(const std::string& area) {
    levels::testing::WriteEmptyAreaAssetLists(DataFolder(), area);
  }
  // An area scene already loaded, with its marker and first face, to build the graph in (set
  // area_scene_ to it from BuildArea's `prepare`); entered, it is the current area, and leaving
  // it unloads it.
  engine::Scene* MakeAreaScene(const std::string& name) {
    WriteAssetLists(name);
    return LoadSceneText(name, levels::testing::AreaSceneText(name));
  }

  // A fresh World for a restore, with the items defined again.
  void Again(const std::vector<std::string>& items) {
    skeleton_.reset();
    area_scene_ = nullptr;
    RestartGame(items);
    engine::LayerMask::SetLayerName(kShownLayer, InventoryItemInstance::kShownLayerName);
    engine::LayerMask::SetLayerName(kHiddenLayer, InventoryItemInstance::kHiddenLayerName);
    Logged().Clear();
  }

  engine::GameObject* Object(const std::string& name) const { return skeleton_->Find(name); }
  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* object = Object(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // The object's hint, offered in this scene by its hint link.
  void LinkHint(const std::string& name) {
    if (engine::GameObject* object = Object(name)) {
      object->AddComponent<HintLink>();
      hints_->AddHint(HintKey(name), false);
    }
  }
  static std::string HintKey(const std::string& name) {
    return CrossSceneReference::MakeKey(kGameScene, name);
  }
  bool HintOn(const std::string& name) const { return hints_->IsHintAvailableByKey(HintKey(name)); }
  bool Shown(const std::string& name) const {
    auto* visibility = Get<VisibilityController>(name);
    return visibility != nullptr && visibility->IsVisible();
  }
  int StateOf(const std::string& name) const {
    auto* item = Get<PuzzleItem>(name);
    return item != nullptr ? item->GetState() : -1;
  }
  bool Locked(const std::string& name) const {
    auto* face = Get<Face>(name);
    return face != nullptr && face->IsLocked();
  }
  void PlaceAt(const std::string& name, const engine::Vector3& at) {
    Object(name)->GetTransform()->SetPosition(at);
  }
  engine::Vector3 At(const std::string& name) const {
    return Object(name)->GetTransform()->Position();
  }
  bool Checkpointed(const std::string& name) const {
    const std::vector<int>& reached = slots_->CurrentSlot()->checkpoints;
    return std::find(reached.begin(), reached.end(), SaveSlotInfo::CheckpointHash(name)) !=
           reached.end();
  }
  // Times the checkpoint was reached since the log was last cleared (the slot keeps each once).
  int CheckpointCount(const std::string& name) {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message == "Checkpoint reached: " + name) ++n;
    return n;
  }
  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    master->GetComponent<DebugCommandEventNode>()->Fire(text);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Frames stepped until the predicate holds (at most max), with the most blocks seen meanwhile.
  template <class P>
  int FramesUntil(P predicate, int* most_blocks = nullptr, int max = 900) {
    int frames = 0;
    if (most_blocks != nullptr) *most_blocks = Blocks();
    while (!predicate() && frames < max) {
      Step();
      ++frames;
      if (most_blocks != nullptr) *most_blocks = std::max(*most_blocks, Blocks());
    }
    return frames;
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }

  // The inventory bar and drops from it.
  int SlotOf(const std::string& item) const {
    for (size_t i = 0; i < bar_->Items().size(); ++i)
      if (bar_->Items()[i].item_name == item) return static_cast<int>(i) - bar_->FirstIndex();
    return -1;
  }
  void DropOn(const std::string& item, const std::string& receiver) {
    int slot = SlotOf(item);
    ASSERT_GE(slot, 0) << item << " is not on the bar";
    Drag({SlotX(slot), kSlotY}, ScreenOf(At(receiver)));
    Step();
  }
  // Taps a pickup and closes its found-item prompt once it takes a touch.
  void TakePickup(const std::string& name) {
    Tap(At(name));
    ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf()) << "no prompt for " << name;
    StepSeconds(1.0f);
    Touches().TouchDown(0, engine::Vector2{1000, 700});
    Step();
    Touches().TouchUp(0);
    Step(2);
  }

  static constexpr float kCutsceneSeconds = 0.5f;

  HintManager* hints_ = nullptr;
  CrossSceneEventManager* events_ = nullptr;
  GogglesController* goggles_ = nullptr;
  std::unique_ptr<LevelSkeleton> skeleton_;
  engine::Scene* area_scene_ = nullptr;  // where BuildArea builds, when not the game's scene
  engine::GameObject* holder_ = nullptr;
};

}  // namespace cindral::levels::testing
