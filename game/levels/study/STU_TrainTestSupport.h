#pragma once

// The train graph's tests: its skeleton scene (the train's own names; the study's other graphs
// are not in it), the graph nested in a small host with the state saver beside the host's
// component, and the player's moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/StructureDump.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels::testing {

// The train nested as the study graph nests it.
class TrainHost : public engine::ScriptGraph {
 public:
  static constexpr const char* kLabel = "G001";

  TrainHost() { Nest(kLabel, train); }

  STU_Train train;

  static void RegisterType(engine::TypeBuilder<TrainHost>& t) { t.Base<engine::ScriptGraph>(); }
};

class TrainHostComponent : public engine::GraphComponent {
 public:
  TrainHostComponent() : engine::GraphComponent(std::make_unique<TrainHost>()) {}
  TrainHost* Graph() const { return LogicAs<TrainHost>(); }
  static void RegisterType(engine::TypeBuilder<TrainHostComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

class TrainGraphTest : public StudyGraphTest {
 protected:
  void SetUp() override {
    StudyGraphTest::SetUp();
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find("STU_TestTrainHost") == nullptr)
      registry.Register<TrainHostComponent>("STU_TestTrainHost");
  }

  static std::string Name(int o) { return train::ObjectName(o); }

  template <class T>
  static T* TappableItem(engine::GameObject& object, const engine::Vector3& size) {
    object.AddComponent<engine::BoxCollider>()->SetSize(size);
    object.AddComponent<TouchInterface>();
    T* item = object.AddComponent<T>();
    item->SetStateDefinition(Definition(kGameScene, object.Name()));
    return item;
  }

  // The indented lines under a section's head ("nodes 193").
  static std::vector<std::string> Section(const std::string& dump, const std::string& head) {
    return StructureDump(dump).Section(head);
  }

  // The game with the train's skeleton and the host (the saver beside it), started; a saved
  // game scene is applied after the first frame.
  void Build(const std::string& saved = std::string()) {
    for (int o : kActiveAtStart) Define(Name(o), PuzzleItem::kActive);
    for (int o : kDisabledAtStart) Define(Name(o), PuzzleItem::kDisabled);
    for (const char* item : train::kItemNames) DefineItem(item, "");
    for (int o : kPickups) DefineItem(PickupItem(Name(o)));
    skeleton_made_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    LevelSkeleton& skeleton = *skeleton_made_;
    skeleton.Kind("PuzzleItemReceiveInventory", [this](engine::GameObject& object) {
      const int k = receivers_++;
      object.GetTransform()->SetPosition({-2.5f + 1.0f * static_cast<float>(k), -1.8f, 5});
      // The second and third receivers are also the parts a right drop shows.
      object.AddComponent<VisibilityController>();
      TappableItem<PuzzleItemReceiveInventory>(object, {0.5f, 0.5f, 0.3f})
          ->SetExpectedItems({ExpectedAt(object.Name())});
    });
    skeleton.Kind("InventoryItemPickup", [this](engine::GameObject& object) {
      const int k = pickups_++;
      object.GetTransform()->SetPosition({-2.5f + 1.0f * static_cast<float>(k), 1.8f, 5});
      object.AddComponent<VisibilityController>();
      TappableItem<InventoryItemPickup>(object, {0.5f, 0.5f, 0.3f})
          ->SetItemName(PickupItem(object.Name()));
    });
    skeleton.Kind("Cutscene", [](engine::GameObject& object) {
      auto* cutscene = object.AddComponent<engine::Cutscene>();
      cutscene->SetLength(kCutsceneSeconds);
      engine::GameObject* shot =
          engine::GameObject::Create(object.Name() + "Shot", object.GetTransform());
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, kCutsceneSeconds);
    });
    // The graphs find the game's controller by its level name.
    skeleton.LeaveOut(Name(kController));
    skeleton.Kind("Face", [](engine::GameObject& object) { MakeFaceOn(object); });
    for (const std::string& name : left_out_) skeleton.LeaveOut(name);
    for (const std::string& name : bare_) skeleton.WithoutComponent(name);
    host_ = BuildGraph<TrainHostComponent, TrainHost>(skeleton, [&](engine::GameObject& holder) {
      saver_ = holder.AddComponent<UScriptStateSaver>();
      Prepare();
    });
    ASSERT_NE(host_, nullptr);
    ASSERT_NE(host_->Graph(), nullptr);
    graph_ = &host_->Graph()->train;
    if (!saved.empty()) LoadGameScene(saved);
    Step();
    // The skeleton's parts that the train does not drive complain of their bare set-up.
    Logged().Clear();
  }

  static std::string PickupItem(const std::string& object) { return object + "Item"; }

  // The item each receiver takes.
  static std::string ExpectedAt(const std::string& receiver) {
    const int kReceivers[7] = {3, 13, 22, 41, 44, 65, 63};
    for (int k = 0; k < 7; ++k)
      if (Name(kReceivers[k]) == receiver) return train::kItemNames[k];
    return std::string();
  }

  // Clips on the animated objects, so that the placement chains can finish.
  virtual void Prepare() {
    controller_->GetGameObject()->SetName(Name(kController));
    hud_buttons_ = GiveHudPanel();
    hint_text_ =
        engine::GameObject::CreateIn(game_scene_, "HintText")->AddComponent<HintTextManager>();
    // The hints the train switches, as the study's definitions enter them.
    for (int o : kHintTargets)
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, Name(o)), false);
    ArrangeButtons(*skeleton_);
    // Items made by their own kind get their state as the level gives it.
    for (int o : kDisabledAtStart)
      if (auto* item = Of<PuzzleItem>(o)) item->SetStateDefinition(Definition(kGameScene, Name(o)));
    // The placed part is hidden until its item is placed.
    Of<VisibilityController>(train::kFirstPlaced)
        ->SetVisibleForReason(false, VisibilityReason::kPlacedItem);
    for (int k : {1, 10})
      GiveClip(skeleton_->Find(Name(train::kAnimated)), train::AnimName(k), kClipSeconds);
    GiveClip(skeleton_->Find(Name(14)), train::AnimName(4), kClipSeconds);
  }

  engine::GameObject* Find(int o) const { return skeleton_->Find(Name(o)); }
  template <class T>
  T* Of(int o) const {
    engine::GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  int State(int o) const { return Of<PuzzleItem>(o)->GetState(); }

  // A drop from the inventory bar onto a receiver, by a finger.
  void DropOn(const std::string& item, int receiver) {
    if (!inventory_->IsHeld(item)) Collect(item);
    int slot = -1;
    for (size_t k = 0; k < bar_->Items().size(); ++k)
      if (bar_->Items()[k].item_name == item) slot = static_cast<int>(k) - bar_->FirstIndex();
    ASSERT_GE(slot, 0) << item;
    Drag({SlotX(slot), kSlotY}, ScreenOf(Find(receiver)->GetTransform()->Position()), 8);
    Step();
  }

  static constexpr float kClipSeconds = 0.5f;
  static constexpr float kCutsceneSeconds = 0.5f;
  static constexpr int kController = train::kController;
  // The receivers and the items they open, active from the start.
  static constexpr int kActiveAtStart[] = {3, 13, 22};
  // The items the placements make active.
  static constexpr int kDisabledAtStart[] = {2, 7, 15, 12, 17, 18};
  static constexpr int kPickups[] = {12, 15, 39, 40, 45, 55};
  static constexpr int kHintTargets[] = {13, 22, 44, 51, 65, 68, 76, 80, 83, 84};

  std::vector<std::string> left_out_;
  // Objects made without the component of their kind.
  std::vector<std::string> bare_;
  int receivers_ = 0;
  int pickups_ = 0;
  engine::CanvasGroup* hud_buttons_ = nullptr;
  HintTextManager* hint_text_ = nullptr;
  std::unique_ptr<LevelSkeleton> skeleton_made_;
  TrainHostComponent* host_ = nullptr;
  STU_Train* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
};

}  // namespace cindral::levels::testing
