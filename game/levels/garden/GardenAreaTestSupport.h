#pragma once

// Shared by the area graph's tests: the garden's whole skeleton, built from the area graph's
// binding table with its four nested graphs, in the columns' test game (their kinds, the
// eyepiece, the HUD panel and the fades), with the other graphs' kinds added: pickups and
// receivers a finger can reach, the path puzzle and its pieces, the dials, the sounds and the
// clips every graph plays. The one state saver stands beside the area graph's component.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/garden/GAR_ColumnsTestSupport.h"
#include "game/levels/garden/Garden.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentsWithLimits.h"
#include "game/puzzles/machines/PuzzleItemFollowPath.h"

namespace cindral::levels::testing {

class GardenAreaTest : public ColumnsTest {
 protected:
  static constexpr const char* kFountainItem = GAR_Fountain::kAcceptedItem;
  static constexpr const char* kBackWallItem = GAR_BackWall::kPlacedItem;

  // The garden started (a saved game scene applied after its first frame when given).
  void BuildGarden(const std::string& saved = std::string()) {
    for (const char* name : {Garden::kLock, Garden::kLockHandle, Garden::kSeedPickup})
      Define(name, PuzzleItem::kActive);
    for (const char* name : {Garden::kPickup, Garden::kReward}) Define(name, PuzzleItem::kDisabled);
    for (int o : {1, 15, 17, 22, 28}) Define(GAR_Fountain::ObjectName(o), PuzzleItem::kDisabled);
    for (int o : {5, 24, 25, 36, 37, 38})
      Define(GAR_Fountain::ObjectName(o), PuzzleItem::kActive);
    for (int o : {7, 11}) Define(GAR_BackWall::ObjectName(o), PuzzleItem::kDisabled);
    for (int o : {15, 18}) Define(GAR_BackWall::ObjectName(o), PuzzleItem::kActive);
    DefineItem(kFountainItem);
    DefineItem(kBackWallItem);
    for (const char* name : {Garden::kPickup, Garden::kSeedPickup, Garden::kReward,
                             GAR_BackWall::ObjectName(11), GAR_BackWall::ObjectName(18),
                             GAR_Fountain::ObjectName(28)})
      DefineItem(name);
    reach_ = 0;
    pieces_ = 0;
    shape_skeleton_ = [this](LevelSkeleton& skeleton) { Shape(skeleton); };
    build_host_ = [this](LevelSkeleton& skeleton,
                         const std::function<void(engine::GameObject&)>& prepare) {
      garden_component_ = BuildGraph<GardenComponent, Garden>(
          skeleton, [&](engine::GameObject& holder) {
            prepare(holder);
            PrepareGarden();
          });
      garden_ = garden_component_->Graph();
      return garden_ != nullptr ? &garden_->columns : nullptr;
    };
    Build(saved);
  }

  // Every name the area's graphs bind is an object of the scene: a scene that lacks one would
  // leave a chain hanging (a camera move or cutscene that never ends) without a word.
  void ExpectNoMissingNames() {
    std::vector<engine::ScriptGraph*> graphs = {garden_, &garden_->fountain, &garden_->columns,
                                                &garden_->bowl, &garden_->back_wall};
    for (engine::ScriptGraph* graph : graphs) {
      for (const engine::GraphTable::Binding& binding : graph->Table()->Bindings()) {
        const std::string& name = binding.object->BindingName();
        if (name.empty() || binding.shared) continue;
        EXPECT_NE(CindralController::FindNamedObject(name), nullptr)
            << graph->GraphName() << " " << binding.label << " \"" << name << "\"";
      }
    }
  }

  // Pickups and receivers in a row above the items, the pieces above them: each where a tap
  // or a drop finds it.
  // Pickups and receivers (k < 8) two rows of four, the pieces a column at the left.
  engine::Vector3 Reach(int k) const {
    if (k < 8)
      return {0.2f + 0.5f * static_cast<float>(k % 4), k < 4 ? 2.0f : 2.5f, 5};
    return {-3.3f, -1.5f + 0.5f * static_cast<float>(k - 8), 5};
  }

  void Shape(LevelSkeleton& skeleton) {
    skeleton.LeaveOut("Goggles");    // the game's own, made before the first frame
    skeleton.LeaveOut("Inventory");  // the game's own
    skeleton.Kind("InventoryItemPickup", [this](engine::GameObject& object) {
      object.GetTransform()->SetPosition(Reach(reach_++));
      object.AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
      object.AddComponent<TouchInterface>();
      auto* shown = object.AddComponent<VisibilityController>();
      // The reward waits hidden for the bowl's flash.
      if (object.Name() == Garden::kReward)
        shown->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kScript));
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      pickup->SetItemName(object.Name());
    });
    skeleton.Kind("PuzzleItemReceiveInventory", [this](engine::GameObject& object) {
      object.GetTransform()->SetPosition(Reach(reach_++));
      object.AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
      object.AddComponent<TouchInterface>();
      auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
      receiver->SetStateDefinition(Definition(kGameScene, object.Name()));
      receiver->SetExpectedItems({kFountainItem, kBackWallItem});
      // The placed copy waits hidden until its item is placed.
      object.AddComponent<VisibilityController>()->SetInitialHiddenReasons(
          static_cast<int>(VisibilityReason::kPlacedItem));
    });
    skeleton.Kind("PuzzleItemFollowPath", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});  // solved by the tests
      object.AddComponent<PuzzleItemFollowPath>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
    skeleton.Kind("PathFollower", [this](engine::GameObject& object) {
      object.GetTransform()->SetPosition(Reach(8 + pieces_++));
      object.AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
      object.AddComponent<TouchInterface>();
      object.AddComponent<PathFollower>();
    });
    skeleton.Kind("PuzzleItemRotateSegmentsWithLimits", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemRotateSegmentsWithLimits>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
  }

  // The other graphs' clips, sounds, hints and hidden objects, and the blackboard.
  void PrepareGarden() {
    blackboard_ =
        engine::GameObject::CreateIn(game_scene_, "Blackboard")->AddComponent<ObjectSyncBlackboard>();
    auto clip = [&](const std::string& name, const char* clip_name) {
      engine::GameObject* object = skeleton_made_->Find(name);
      if (object != nullptr) GiveClip(object, clip_name, kClipSeconds);
    };
    clip(Garden::kChest, Garden::kChestClip);
    clip(GAR_ScryingBowl::kBowl, GAR_ScryingBowl::kBowlClip);
    clip(GAR_Fountain::ObjectName(6), GAR_Fountain::kFirstClip);
    clip(GAR_Fountain::ObjectName(23), GAR_Fountain::kSecondClip);
    clip(GAR_Fountain::ObjectName(39), GAR_Fountain::kThirdClip);
    const std::pair<int, int> kBackWallClips[] = {{24, 1}, {10, 1}, {13, 2}, {14, 3},
                                                  {14, 4}, {13, 5}, {28, 6}, {29, 7}};
    for (const auto& [o, k] : kBackWallClips)
      clip(GAR_BackWall::ObjectName(o), GAR_BackWall::kClips[k]);
    for (int o : {8, 17, 20})
      if (auto* source = Wall<AudioEventSource>(o)) source->SetReference(MakeSound(Wall(o)->Name()));
    for (const char* name : {GAR_ScryingBowl::kFirstItem, GAR_ScryingBowl::kSecondItem,
                             GAR_Fountain::ObjectName(29), garden::kColumnsFirstItem,
                             garden::kFountainReceiver})
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, name), false);
    for (const char* name : {Garden::kSeedHint, Garden::kPickupHint, Garden::kLockHint})
      hints_->AddHint(CrossSceneReference::MakeKey(garden::kGardenScene, name), name == Garden::kLockHint);
    for (int o : {10, 24, 27, 30})
      if (auto* shown = Wall<VisibilityController>(o))
        shown->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kScript));
    if (auto* placed = Spring<VisibilityController>(4))
      placed->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kPlacedItem));
    for (int o : {9, 10, 11})
      if (auto* shown = Spring<VisibilityController>(o))
        shown->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kScript));
    if (auto* shown = skeleton_made_->Find(GAR_ScryingBowl::kShownAfterCutscene))
      shown->GetComponent<VisibilityController>()->SetInitialHiddenReasons(
          static_cast<int>(VisibilityReason::kScript));
  }

  // The objects of each graph by its own numbering.
  engine::GameObject* Named(const std::string& name) const { return skeleton_made_->Find(name); }
  engine::GameObject* Wall(int o) const { return Named(GAR_BackWall::ObjectName(o)); }
  engine::GameObject* Spring(int o) const { return Named(GAR_Fountain::ObjectName(o)); }
  template <class T>
  T* Wall(int o) const {
    engine::GameObject* object = Wall(o);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* Spring(int o) const {
    engine::GameObject* object = Spring(o);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* Of(const std::string& name) const {
    engine::GameObject* object = Named(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  bool ShownNamed(const std::string& name) const {
    return Of<VisibilityController>(name)->IsVisible();
  }
  bool GardenHint(const std::string& name) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(garden::kGardenScene, name));
  }
  bool SceneHint(const std::string& name) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, name));
  }
  // The clip's last play is recorded on the object's saver.
  static bool RecordedOn(engine::GameObject* object, const std::string& clip,
                         bool* looping = nullptr) {
    auto* saver = object != nullptr ? object->GetComponent<AnimationSaver>() : nullptr;
    if (saver == nullptr) return false;
    for (const AnimationPlaybackRecord& record : saver->Records()) {
      if (record.clip_name != clip) continue;
      if (looping != nullptr) *looping = record.looping;
      return true;
    }
    return false;
  }
  bool PlayingNamed(const std::string& name, const std::string& clip) const {
    auto* animation = Of<engine::Animation>(name);
    return animation != nullptr && animation->IsPlaying(clip);
  }

  // The back wall's objects by its numbering, and its running effect as it runs once its first
  // clip has played.
  bool WallShown(int o) const { return Wall<VisibilityController>(o)->IsVisible(); }
  bool WallPlaying(int o, int clip) const {
    auto* animation = Wall<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(GAR_BackWall::kClips[clip]);
  }
  bool Emitting(int o) const { return Wall<engine::ParticleSystem>(o)->IsEmitting(); }
  bool WallSounding(int o) const { return Wall<AudioEventSource>(o)->IsPlaying(); }
  bool EffectRunning() const {
    return WallShown(10) && Emitting(6) && Emitting(3) && WallPlaying(14, 3) && WallSounding(8);
  }
  void UntilEffect() { ASSERT_LT(Until([&] { return EffectRunning(); }), 2400); }

  // The player's moves.
  void TapNamed(const std::string& name) {
    engine::GameObject* object = Named(name);
    ASSERT_NE(object, nullptr) << name;
    Tap(object->GetTransform()->Position());
  }
  // A drop from the inventory bar onto a receiver, by a finger.
  void DropOn(const std::string& item, const std::string& receiver) {
    if (!inventory_->IsHeld(item)) Collect(item);
    Step();
    int slot = -1;
    for (size_t k = 0; k < bar_->Items().size(); ++k)
      if (bar_->Items()[k].item_name == item) slot = static_cast<int>(k) - bar_->FirstIndex();
    ASSERT_GE(slot, 0) << item;
    Drag({SlotX(slot), kSlotY}, ScreenOf(Named(receiver)->GetTransform()->Position()), 8);
    Step();
  }
  // A pickup taken by a tap, and its prompt dismissed by a tap anywhere.
  void TakePickup(const std::string& name) {
    ASSERT_TRUE(Of<PuzzleItem>(name)->IsActive()) << name;
    TapNamed(name);
    ASSERT_TRUE(inventory_->IsHeld(name)) << name;
    Step(60);
    Tap({3, 3, 5});
    Step(2);
  }

  ObjectSyncBlackboard* blackboard_ = nullptr;
  GardenComponent* garden_component_ = nullptr;
  Garden* garden_ = nullptr;
  int reach_ = 0;
  int pieces_ = 0;
};

}  // namespace cindral::levels::testing
