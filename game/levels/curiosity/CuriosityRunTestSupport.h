#pragma once

// The curiosity area graph on its skeleton scene, with the model and the globe nested: the
// game, the scene's states and clips, the saver beside the graph's component, and the scripted
// events and readings the area's runs share.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/core/TouchInterface.h"
#include "game/levels/curiosity/CUR_AnatomicalModelData.h"
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/levels/curiosity/Curiosity.h"
#include "game/levels/curiosity/CuriosityAreaData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"
#include "game/mechanisms/machines/AnatomicalModelPiece.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/materials/SharedMaterialSwapper.h"

namespace cindral::levels::testing {

// The runs name the area's objects as its level data does.
using engine::GameObject;
using namespace curiosity;

class CuriosityRunTest : public testing::CuriosityGraphTest {
 protected:
  static constexpr float kClipSeconds = 0.25f;
  static constexpr float kCutsceneSeconds = 0.5f;

  // The game, the skeleton of the graph's and the nested graphs' bindings, the graph on its
  // own object with the saver beside it; a saved game scene applied before the first frame.
  void Build(const std::string& saved = std::string(), const std::function<void()>& dress = nullptr,
             const std::function<void(LevelSkeleton&)>& shape = nullptr) {
    DefineStates();
    for (const char* item : kReceiverItems) DefineItem(item);
    DefineItem(globe::kFirstReceiverItem);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kCuriosityController);
    MakeFacesReachable(*skeleton_);
    // The model's zoom view woken in cutscene mode: no miniature to move.
    skeleton_->Kind("FaceZoomView", [](GameObject& object) {
      object.SetActive(false);
      object.AddComponent<FaceZoomView>()->SetZoomMode(FaceZoomView::kMoveMode + 1);
      object.SetActive(true);
    });
    MakeKinds(*skeleton_);
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<CuriosityComponent, Curiosity>(*skeleton_, [&](GameObject& holder) {
      PrepareGame();
      goggles_ = GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
      if (ObjectSyncBlackboard::Instance() == nullptr)
        GameObject::CreateIn(game_scene_, "Blackboard")->AddComponent<ObjectSyncBlackboard>();
      saver_ = holder.AddComponent<UScriptStateSaver>();
      Dress();
      if (dress) dress();
      if (!saved.empty()) LoadGameScene(saved);
    });
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    unlocked_.clear();
    controller_->SubLevelUnlocked.Add(nullptr, [this](engine::Object*, const SubLevelEventArgs& e) {
      unlocked_.push_back(e.Name);
    });
    // What the bare skeleton lacks for the nested globe's own items is its own tests' affair.
    Logged().Clear();
  }

  void MakeKinds(LevelSkeleton& skeleton) {
    skeleton.Kind("PuzzleItemRotateSegments", [](GameObject& object) {
      AddItem<PuzzleItemRotateSegments>(object)->SetSegmentCount(object.Name() == kRing ? 5 : 8);
    });
    skeleton.Kind("PuzzleItemReceiveInventory", [](GameObject& object) {
      auto* receiver = AddShownItem<PuzzleItemReceiveInventory>(object);
      for (int k = 0; k < 4; ++k)
        if (object.Name() == kReceivers[k]) receiver->SetExpectedItems({kReceiverItems[k]});
    });
    skeleton.Kind("InventoryItemPickup",
                  [](GameObject& object) { AddShownItem<InventoryItemPickup>(object); });
  }

  // Every name bound by the graph and the graphs it nests, as an active puzzle item unless
  // the area's own states below say otherwise.
  void DefineBound(const engine::GraphTable& table) {
    for (const engine::GraphTable::Binding& binding : table.Bindings()) {
      const std::string& name = binding.object->BindingName();
      if (!name.empty()) Define(name, PuzzleItem::kActive);
    }
    for (const engine::GraphTable::Nested& nested : table.NestedGraphs())
      if (const engine::GraphTable* inner = nested.graph->Table()) DefineBound(*inner);
  }

  void DefineStates() {
    Curiosity shape;
    DefineBound(*shape.Table());
    for (const char* woken : {kWatched[0], kWatched[1], kReceivers[1], kReceivers[2], kReceivers[3],
                              kRetired[0], kRetired[1], kRetired[2], kRetired[3]})
      Define(woken, PuzzleItem::kActive);
    for (const char* asleep :
         {kWatched[2], kWatched[3], kReceivers[0], kPickups[0], kPickups[1], kPickups[2],
          kSecondPlaced, kFourthPlaced, kActivatedWithFirstReceiver})
      Define(asleep, PuzzleItem::kDisabled);
  }

  void Dress() {
    auto clip = [this](const char* object, const char* name) {
      GameObject* o = skeleton_->Find(object);
      GiveClip(o, name, kClipSeconds);
      if (o->GetComponent<AnimationSaver>() == nullptr) o->AddComponent<AnimationSaver>();
    };
    clip(kAnimated[0], kCabinetOpenClip);
    clip(kAnimated[0], kCabinetDrawerClip);
    for (const char* name : {kMechanismRiseClip, kMechanismAfterCutsceneClip, kMechanismFlashClip,
                             kOddPoseClip, kEvenPoseClip, kFirstOddPoseClip, kFirstEvenPoseClip})
      clip(kAnimated[1], name);
    clip(kAnimated[2], kBirdCageClip);
    clip(kFirstReceiverShown, kBirdClip);
    // The globe's own start clip, replayed by its enable.
    clip(globe::kSetUpObject, globe::kClips[12]);
    clip(globe::kSetUpObject, globe::kClips[9]);
    for (const char* c : kCutscenes) Shoot(c, kCutsceneSeconds);
    // Each marker dark and lit.
    for (const char* marker : kMarkers) {
      if (Find(marker) == nullptr) continue;
      auto* renderer = Find(marker)->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&dark_);
      Of<SharedMaterialSwapper>(marker)->SetMaterials({&dark_, &lit_});
    }
    for (const char* hinted : {kEntryHints[0], kEntryHints[1], kWatched[0], kReceivers[2]}) {
      if (Find(hinted)->GetComponent<HintLink>() == nullptr) Find(hinted)->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, hinted), false);
    }
    // The nested model's hints that the runs reach.
    hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, anatomy::kMaterialPiece), false);
    hints_->AddHint(
        CrossSceneReference::MakeKey(anatomy::kFinaleHintScene, anatomy::kFinaleHintTarget), false);
    for (const char* placed : {kFirstReceiverShown, kSecondPlaced, kFourthPlaced})
      Visibility(placed)->SetVisibleForReason(false, VisibilityReason::kPlacedItem);
    for (const char* shown : kShownAfterRing)
      Visibility(shown)->SetVisibleForReason(false, VisibilityReason::kScript);
    Visibility(kPickups[2])->SetVisibleForReason(false, VisibilityReason::kScript);
    for (const char* hidden : kHiddenAfterRing) Visibility(hidden);
    Visibility(kSetUpToggled);
  }

  VisibilityController* Visibility(const char* name) {
    GameObject* object = Find(name);
    auto* visibility = object->GetComponent<VisibilityController>();
    return visibility != nullptr ? visibility : object->AddComponent<VisibilityController>();
  }

  // A fresh World for a restore.
  void Again() {
    RestartGame({});
    Logged().Clear();
  }

  // ---- scripted events ----

  void Enter(const std::string& area) {
    controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{area});
  }
  void Solve(const char* item) {
    auto* solved = Of<PuzzleItemSolvedEvent>(item);
    ASSERT_NE(solved, nullptr) << item;
    solved->OnSolved.Invoke(solved);
  }
  // The item held, then dropped as a valid drop.
  void Drop(const char* receiver, const std::string& item) {
    if (!inventory_->IsHeld(item)) inventory_->AddItem(item, nullptr, true);
    auto* drops = Of<InventoryDroppedOnReceiverEvent>(receiver);
    ASSERT_NE(drops, nullptr) << receiver;
    drops->ValidItemDropped.Invoke(drops, InventoryEventArgs{item});
  }
  void Taken(const char* pickup) {
    auto* p = Of<InventoryItemPickup>(pickup);
    ASSERT_NE(p, nullptr) << pickup;
    p->OnSolved.Invoke(p);
  }
  void Dismissed(const char* pickup) {
    auto* p = Of<InventoryItemPickup>(pickup);
    ASSERT_NE(p, nullptr) << pickup;
    p->OnMessageDismissed.Invoke(p);
  }
  void Command(const std::string& text) {
    auto* command = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
    ASSERT_NE(command, nullptr);
    command->Fire(text);
  }
  PuzzleItemRotateSegments* Ring() const { return Of<PuzzleItemRotateSegments>(kRing); }

  // ---- the scene, read ----

  bool Flag(const char* name) const { return component_->GetFlag(name); }
  bool HintOn(const char* name) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, name));
  }
  int State(const char* name) const { return Of<PuzzleItem>(name)->GetState(); }
  bool Visible(const char* name) { return Visibility(name)->IsVisible(); }
  bool Locked(const char* face) const { return Of<Face>(face)->IsLocked(); }
  bool Playing(const char* object, const char* clip) const {
    return Of<engine::Animation>(object)->IsPlaying(clip);
  }
  bool CutscenePlaying(int k) const { return Of<engine::Cutscene>(kCutscenes[k])->IsPlaying(); }
  int Lit(int segment) const {
    return Of<SharedMaterialSwapper>(kMarkers[segment])->CurrentIndex();
  }
  // The eyepiece on, as play finds it before a reward switches it off.
  void GogglesOn() { goggles_->Activate(false); }

  std::unique_ptr<LevelSkeleton> skeleton_;
  CuriosityComponent* component_ = nullptr;
  Curiosity* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  GogglesController* goggles_ = nullptr;
  engine::Material dark_, lit_;
  std::vector<std::string> unlocked_;  // the areas reported unlocked
};

// The ring on segment `segment`, its change raised as a turn does.
inline void TurnRing(PuzzleItemRotateSegments* ring, int segment) {
  int old = ring->CurrentSegment();
  ring->SetSegment(segment);
  ring->SegmentChange.Invoke(ring, PuzzleItemRotateSegments::SegmentChangeEventArgs{old, segment});
}

}  // namespace cindral::levels::testing
