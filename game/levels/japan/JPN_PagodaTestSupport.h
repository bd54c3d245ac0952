#pragma once

// The pagoda graphs on the skeleton of their own bindings, dressed so that they play: the part
// receivers and the wrong receiver real receivers a finger drops items on, the pickups real
// pickups in reach of a tap, the slots controller real with a stop receiver per part (so that
// a part reported to it solves that stop's receiver), the faces faces the camera moves to, the
// animated object with the three clips, the cutscene short, the pieces and placed objects
// hidden until shown, the HUD with its panel clips and the hints the graphs name. The state
// saver the level keeps beside the host sits beside the component.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/japan/JPN_PagodaBoxData.h"
#include "game/levels/japan/JPN_PagodaObject.h"
#include "game/levels/japan/JPN_PagodaObjectData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/mechanisms/path/ReceiverSlotsController.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels::testing {

class PagodaTest : public JapanGraphTest {
 protected:
  static constexpr float kClipSeconds = 0.25f;
  static constexpr float kCutsceneSeconds = 0.5f;
  // Where a finger finds the receivers and pickups.
  static constexpr engine::Vector3 kReceiverAt[3] = {
      {-2.4f, -1.4f, 5}, {-1.2f, -1.4f, 5}, {0.0f, -1.4f, 5}};
  static constexpr engine::Vector3 kWrongReceiverAt = {1.2f, -1.4f, 5};
  static constexpr engine::Vector3 kPickupAt[3] = {
      {-2.4f, 1.4f, 5}, {-1.2f, 1.4f, 5}, {0.0f, 1.4f, 5}};
  // The stop receivers on the slots controller, one per part.
  static constexpr const char* kStopReceivers[3] = {"PagodaSlotStop1", "PagodaSlotStop2",
                                                    "PagodaSlotStop3"};
  static constexpr const char* kStrayItem = "JPN_Pebble";
  static constexpr const char* kCarrier = "PagodaCarrier";
  static constexpr engine::Vector3 kCarrierAt = {1.2f, 1.4f, 5};

  // The game with the skeleton of G, its component C on "Graphs" and the saver beside it. A
  // saved game scene is applied as an area's is: once its objects have started.
  template <class C, class G>
  C* BuildPagoda(const std::string& saved = std::string()) {
    Definitions();
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(japan::kControllerObject);
    for (const std::string& name : left_out_) skeleton_->LeaveOut(name);
    for (const std::string& name : bare_) skeleton_->WithoutComponent(name);
    Makers();
    if (prepare_) prepare_(*skeleton_);
    C* component = BuildGraph<C, G>(*skeleton_, [&](engine::GameObject& holder) {
      controller_->GetGameObject()->SetName(japan::kControllerObject);
      Dress();
      saver_ = holder.AddComponent<UScriptStateSaver>();
    });
    if (!saved.empty()) LoadGameScene(saved);
    Step();
    return component;
  }
  // A fresh World for a restore or the next case of a table.
  void Again() {
    RestartGame({});
    clips_.clear();
    plays_.clear();
    Logged().Clear();
  }

  // --- The scene.

  void Definitions() {
    using namespace pagoda;
    using namespace pagoda_object;
    for (const char* name : kPickups) Define(name, PuzzleItem::kActive);
    // As the level has them: the second and third receivers wake as the part before is placed.
    for (int k = 0; k < 3; ++k)
      Define(kPartReceivers[k], k == 0 ? PuzzleItem::kActive : PuzzleItem::kDisabled);
    Define(kWrongPartReceiver, PuzzleItem::kActive);
    for (const char* name : kFinaleDisabledItems) Define(name, PuzzleItem::kActive);
    Define(kSwitchCheckPuzzle, PuzzleItem::kDisabled);
    for (const char* name :
         {kWatchedPickup, kDragonPickupA, kDragonPickupC, kDragonHintTargetE, kDragonReceiverA})
      Define(name, PuzzleItem::kActive);
    for (const char* name : kStopReceivers) Define(name, PuzzleItem::kActive);
    BoxDefinitions();
    for (const char* item : kPartItems) DefineItem(item);
    for (const char* item : kOtherItems) DefineItem(item);
    DefineItem(kStrayItem);
  }

  // The box's items in the states the level starts them in: what the flows wake starts
  // disabled.
  void BoxDefinitions() {
    using namespace pagoda_box;
    for (const char* name :
         {kReceiverA, kReceiverB, kReceiverC, kPuzzleB, kPuzzleC, kPuzzleD, kPuzzleE})
      Define(name, PuzzleItem::kActive);
    for (const char* name :
         {kSliderA, kSliderB, kPuzzleA, kPuzzleF, kInsertPuzzle, kPickupA, kPickupB, kFinalPickup})
      Define(name, PuzzleItem::kDisabled);
    for (const char* name : kStateItems) Define(name, PuzzleItem::kDisabled);
    for (const char* name : kSwitchAItems) Define(name, PuzzleItem::kActive);
    for (const char* name : kSwitchBItems) Define(name, PuzzleItem::kActive);
    for (int k = 0; k < 2; ++k) Define(kToggledParts[k], PuzzleItem::kDisabled);
    for (const char* item : {kBoxPieceOne, kBoxPieceTwo, kInsertItem, kFinalItem}) DefineItem(item);
  }

  void Makers() {
    skeleton_->Kind("Face", [](engine::GameObject& object) { MakeFaceOn(object); });
    skeleton_->Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<VisibilityController>();
      Tappable<InventoryItemPickup>(object, {0.5f, 0.5f, 0.3f});
    });
    skeleton_->Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      Tappable<PuzzleItemReceiveInventory>(object, {0.6f, 0.6f, 0.3f});
    });
    // The controller with its carrier body, busy while the body moves.
    skeleton_->Kind("ReceiverSlotsController", [](engine::GameObject& object) {
      object.SetActive(false);
      engine::GameObject* carrier = engine::GameObject::Create(kCarrier, object.GetTransform());
      carrier->GetTransform()->SetPosition(kCarrierAt);
      auto* body = carrier->AddComponent<PathFollower>();
      object.AddComponent<ReceiverSlotsController>()->SetBody(body);
      object.SetActive(true);
    });
    skeleton_->Kind("PuzzleItemCollidingSlider", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});  // driven by the tests
      auto* slider = Tappable<PuzzleItemCollidingSlider>(object, {0.3f, 0.3f, 0.3f});
      slider->SetAxis({1, 0, 0});
      slider->SetLength(1.0f);
    });
    // The placed objects, the pieces and the lists start hidden, as the level has them; the
    // parts the swap turns on too.
    skeleton_->Kind("VisibilityController", [](engine::GameObject& object) {
      object.SetActive(false);
      auto* visibility = object.AddComponent<VisibilityController>();
      const std::string& name = object.Name();
      const bool placed = name == pagoda::kPart3PlacedObject || name == pagoda_box::kPlaceSpotA ||
                          name == pagoda_box::kPlaceSpotB;
      SetField(visibility, "InitialHiddenReasons",
               engine::Variant(static_cast<int>(placed ? VisibilityReason::kPlacedItem
                                                       : VisibilityReason::kScript)));
      object.SetActive(true);
    });
  }

  template <class T>
  static T* Tappable(engine::GameObject& object, const engine::Vector3& size) {
    object.AddComponent<engine::BoxCollider>()->SetSize(size);
    object.AddComponent<TouchInterface>();
    T* item = object.AddComponent<T>();
    item->SetStateDefinition(Definition(kGameScene, object.Name()));
    return item;
  }

  // Level data the bindings do not make, placed before the first frame.
  void Dress() {
    using namespace pagoda;
    using namespace pagoda_object;
    hud_group_ = GiveHudPanel();
    // The tap-solved items in a row between the pickups and the receivers.
    int row = 0;
    for (const std::string& name : skeleton_->Made()) {
      engine::GameObject* object = skeleton_->Find(name);
      if (object == nullptr || object->GetComponent<PuzzleItemButton>() == nullptr) continue;
      object->GetTransform()->SetPosition({-2.8f + 0.8f * static_cast<float>(row++), 0.1f, 5});
      object->GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    }
    for (int k = 0; k < 3; ++k) {
      if (auto* receiver = Item<PuzzleItemReceiveInventory>(kPartReceivers[k])) {
        receiver->GetTransform()->SetPosition(kReceiverAt[k]);
        receiver->SetExpectedItems({kPartItems[k]});
      }
      if (auto* pickup = Item<InventoryItemPickup>(kPickups[k])) {
        pickup->GetTransform()->SetPosition(kPickupAt[k]);
        pickup->SetItemName(kPartItems[k]);
      }
    }
    // The first two receivers are the objects their placements show.
    for (int k = 0; k < 2; ++k)
      if (engine::GameObject* object = skeleton_->Find(kPartReceivers[k])) {
        object->SetActive(false);
        auto* visibility = object->AddComponent<VisibilityController>();
        SetField(visibility, "InitialHiddenReasons",
                 engine::Variant(static_cast<int>(VisibilityReason::kPlacedItem)));
        object->SetActive(true);
      }
    if (engine::GameObject* object = skeleton_->Find(kPartReceivers[2]))
      object->AddComponent<VisibilityController>();
    if (auto* wrong = Item<PuzzleItemReceiveInventory>(kWrongPartReceiver)) {
      wrong->GetTransform()->SetPosition(kWrongReceiverAt);
      wrong->SetExpectedItems({kPartItems[0]});
    }
    if (auto* slots = Item<ReceiverSlotsController>(japan::kPagodaReceiverSlots)) {
      for (int k = 0; k < 3; ++k) {
        engine::GameObject* stop = engine::GameObject::CreateIn(game_scene_, kStopReceivers[k]);
        stop->GetTransform()->SetPosition({0, 200, 0});
        auto* receiver = stop->AddComponent<PuzzleItemReceiveInventory>();
        receiver->SetStateDefinition(Definition(kGameScene, stop->Name()));
        receiver->SetExpectedItems({kPartItems[k]});
        slots->StopAt(k + 1).receiver = receiver;
        slots->StopAt(k + 1).order = k + 1;
      }
    }
    if (engine::GameObject* animated = skeleton_->Find(kAnimatedObject)) {
      for (const char* clip : {kPart1Clip, kPart2Clip, kFinaleClip})
        animation_ = GiveClip(animated, clip, kClipSeconds);
      animated->AddComponent<AnimationSaver>();
    }
    if (auto* cutscene = Item<engine::Cutscene>(kFinaleCutscene))
      cutscene->SetLength(kCutsceneSeconds);
    if (engine::GameObject* point = skeleton_->Find(kFinaleCameraPoint))
      point->GetTransform()->SetPosition({0.2f, 0.1f, 1});
    // The faces the finale opens start locked.
    for (const char* face : {kFaceJ, kFinaleParentFace})
      if (auto* f = Item<Face>(face)) f->Lock();
    for (const char* name : {kDragonHintTargetB, kDragonReceiverA, kPickupHintTarget}) {
      engine::GameObject* object = skeleton_->Find(name);
      if (object == nullptr) continue;
      if (object->GetComponent<HintLink>() == nullptr) object->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, name), false);
    }
    DressBox();
    if (dress_) dress_();
  }

  // Where a finger finds the box's receivers, its three tapped puzzles and its pickups.
  static constexpr engine::Vector3 kBoxReceiverAt[3] = {
      {-2.4f, -0.8f, 5}, {-1.2f, -0.8f, 5}, {0.0f, -0.8f, 5}};
  static constexpr engine::Vector3 kBoxPuzzleAt[3] = {
      {-2.4f, 0.7f, 5}, {-1.2f, 0.7f, 5}, {0.0f, 0.7f, 5}};
  static constexpr engine::Vector3 kBoxPickupAt[3] = {
      {-2.4f, 2.1f, 5}, {-1.2f, 2.1f, 5}, {0.0f, 2.1f, 5}};
  static constexpr const char* kFinalItem = "JPN_FinalItem";
  static constexpr engine::Vector3 kSliderAAt = {1.2f, 0.7f, 5};

  void DressBox() {
    using namespace pagoda_box;
    const char* kReceivers[] = {kReceiverA, kReceiverB, kReceiverC};
    for (int k = 0; k < 3; ++k)
      if (auto* receiver = Item<PuzzleItemReceiveInventory>(kReceivers[k])) {
        receiver->GetTransform()->SetPosition(kBoxReceiverAt[k]);
        if (k < 2)
          receiver->SetExpectedItems({kBoxPieceOne, kBoxPieceTwo});
        else
          receiver->SetExpectedItems({kInsertItem});
      }
    // Slider A where a finger reaches it, sliding 1 to the right.
    if (engine::GameObject* slider = skeleton_->Find(kSliderA))
      slider->GetTransform()->SetPosition(kSliderAAt);
    const char* kPuzzles[] = {kPuzzleA, kPuzzleF, kInsertPuzzle};
    for (int k = 0; k < 3; ++k)
      if (engine::GameObject* puzzle = skeleton_->Find(kPuzzles[k]))
        puzzle->GetTransform()->SetPosition(kBoxPuzzleAt[k]);
    if (engine::GameObject* insert = skeleton_->Find(kInsertPuzzle)) {
      insert->SetActive(false);
      auto* visibility = insert->AddComponent<VisibilityController>();
      SetField(visibility, "InitialHiddenReasons",
               engine::Variant(static_cast<int>(VisibilityReason::kPlacedItem)));
      insert->SetActive(true);
    }
    const char* kPickups[] = {kPickupA, kPickupB, kFinalPickup};
    const char* kItems[] = {kBoxPieceOne, kBoxPieceTwo, kFinalItem};
    for (int k = 0; k < 3; ++k)
      if (auto* pickup = Item<InventoryItemPickup>(kPickups[k])) {
        pickup->GetTransform()->SetPosition(kBoxPickupAt[k]);
        // Pickups A and B give the pagoda's first two parts; the final pickup the final item.
        pickup->SetItemName(k < 2 ? pagoda_object::kPartItems[k] : kItems[2]);
      }
    if (auto* pickup_b = Item<VisibilityController>(kPickupB))
      pickup_b->SetVisibleForReason(false, VisibilityReason::kScript);
    for (int k = 0; k < 2; ++k)
      if (engine::GameObject* part = skeleton_->Find(kToggledParts[k]))
        part->AddComponent<VisibilityController>();
    if (engine::GameObject* animated = skeleton_->Find(pagoda::kAnimatedObject))
      for (const char* clip : {kBoxOpenClip, kPartsSwapClip})
        animation_ = GiveClip(animated, clip, kClipSeconds);
    for (const std::string& name : skeleton_->Made())
      if (auto* cutscene = Item<engine::Cutscene>(name)) cutscene->SetLength(kCutsceneSeconds);
    const std::pair<const char*, engine::Vector3> kPoints[] = {{kCameraPointA, {-0.2f, 0.1f, 1}},
                                                               {kCameraPointB, {0.2f, -0.1f, 1}}};
    for (const auto& [name, at] : kPoints)
      if (engine::GameObject* point = skeleton_->Find(name)) point->GetTransform()->SetPosition(at);
    // The faces the flows open start locked.
    for (const char* face : {kFaces[0], kFaces[1], kFaces[3], kFaces[6]})
      if (auto* f = Item<Face>(face)) f->Lock();
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    goggles_->AddGoggles();
    for (const char* name : {kHintTarget, kSharedHintTarget, kPuzzleA, kFaces[0]}) {
      engine::GameObject* object = skeleton_->Find(name);
      if (object == nullptr) continue;
      if (object->GetComponent<HintLink>() == nullptr) object->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, name), name == kHintTarget);
    }
  }

  // --- Reading the scene.

  const HintEntry* Hint(const char* name) const {
    return hints_->FindHint(CrossSceneReference::MakeKey(kGameScene, name));
  }
  bool HintOn(const char* name) const { return Hint(name) != nullptr && Hint(name)->available; }
  int HintSet(const char* name) const { return Hint(name) != nullptr ? Hint(name)->set_index : -1; }
  bool Shown(const char* name) const {
    auto* visibility = Item<VisibilityController>(name);
    return visibility != nullptr && visibility->IsVisible();
  }
  int State(const char* name) const { return Item<PuzzleItem>(name)->GetState(); }
  bool Locked(const char* name) const { return Item<Face>(name)->IsLocked(); }
  bool StopSolved(int k) const {
    auto* stop = engine::GameObject::Find(kStopReceivers[k]);
    return stop != nullptr && stop->GetComponent<PuzzleItem>()->IsSolved();
  }
  ReceiverSlotsController* Slots() const {
    return Item<ReceiverSlotsController>(japan::kPagodaReceiverSlots);
  }
  // The HUD's panel is up: the last clip its panel played is not the hide clip.
  bool HudShown() const {
    auto* panel = hud_->GetGameObject()->GetComponent<engine::Animation>();
    engine::AnimationClip* clip = panel != nullptr ? panel->Clip() : nullptr;
    return clip == nullptr || clip->Name() != kHudHideClip;
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }
  // Times the checkpoint was reached since the log was last cleared.
  int CheckpointLines(const std::string& name) {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message == "Checkpoint reached: " + name) ++n;
    return n;
  }

  // --- The player's moves, and time passing.

  // A drop from the inventory bar onto a point, by a finger.
  void DropAt(const std::string& item, const engine::Vector3& at) {
    if (!inventory_->IsHeld(item)) Collect(item);
    int slot = -1;
    for (size_t k = 0; k < bar_->Items().size(); ++k)
      if (bar_->Items()[k].item_name == item) slot = static_cast<int>(k) - bar_->FirstIndex();
    ASSERT_GE(slot, 0) << item;
    Drag({SlotX(slot), kSlotY}, ScreenOf(at), 8);
    Run(1);
  }
  void DropPart(int k) { DropAt(pagoda_object::kPartItems[k], kReceiverAt[k]); }
  // The pickup tapped, and its message dismissed by a tap anywhere.
  void TakePickup(int k) { TakeAt(kPickupAt[k]); }
  void TakeAt(const engine::Vector3& at) {
    Tap(at);
    Run(60);
    Tap({3, 3, 5});
    Run(2);
  }
  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    master->GetComponent<DebugCommandEventNode>()->Fire(text);
  }
  // The slots controller reports a part arrived at its slot (1-3).
  void SlotEvent(int k) {
    ReceiverSlotsController* slots = Slots();
    engine::Event<engine::EventArgs>& event = k == 1   ? slots->SlotEvent1
                                              : k == 2 ? slots->SlotEvent2
                                                       : slots->SlotEvent3;
    event.Invoke(slots, engine::EventArgs{});
    Run(1);
  }

  // Frames stepped one by one, each clip start on the animated object noted ("PagodaPart1 -1.5"),
  // with the most input blocks seen.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      most_blocks_ = std::max(most_blocks_, Blocks());
      if (animation_ == nullptr) continue;
      for (const char* clip :
           {pagoda_object::kPart1Clip, pagoda_object::kPart2Clip, pagoda_object::kFinaleClip,
            pagoda_box::kBoxOpenClip, pagoda_box::kPartsSwapClip}) {
        const bool playing = animation_->IsPlaying(clip);
        if (playing && !playing_[clip]) {
          engine::AnimationState* state = animation_->GetState(clip);
          char speed[16];
          std::snprintf(speed, sizeof(speed), "%g", state != nullptr ? state->Speed() : 0.0f);
          plays_.push_back(std::string(clip) + " " + speed);
        }
        playing_[clip] = playing;
      }
    }
  }
  // The carrier sent slowly on its way to a far stop (the controller is busy meanwhile), and
  // stopped again.
  void SendCarrier() {
    engine::GameObject* stop = engine::GameObject::CreateIn(game_scene_, "PagodaFarStop");
    stop->GetTransform()->SetPosition(kCarrierAt + engine::Vector3(0, 50, 0));
    auto* body = engine::GameObject::Find(kCarrier)->GetComponent<PathFollower>();
    body->SetAutoMoveSpeed(0.01f);
    body->MoveToPoint(stop->AddComponent<PathSliderPoint>());
    Run(1);
  }
  void StopCarrier() {
    engine::GameObject::Find(kCarrier)->GetComponent<PathFollower>()->CancelMoveToPoint();
    Run(1);
  }
  // A finger on the slider's knob moves it by dx along its axis over the steps, and stays.
  void SlideBy(const engine::Vector3& from, float dx, int steps = 20) {
    for (int i = 1; i <= steps; ++i) {
      Touches().TouchMove(
          0, ScreenOf(from + engine::Vector3(dx * static_cast<float>(i) / steps, 0, 0)));
      Run(1);
    }
    Run(5);
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
  template <class P>
  bool RunUntil(P predicate, int max = 900) {
    for (int i = 0; i < max && !predicate(); ++i) Run(1);
    return predicate();
  }

  std::function<void(LevelSkeleton&)> prepare_;
  std::function<void()> dress_;
  std::vector<std::string> left_out_;
  std::vector<std::string> bare_;
  std::unique_ptr<LevelSkeleton> skeleton_;
  UScriptStateSaver* saver_ = nullptr;
  engine::CanvasGroup* hud_group_ = nullptr;
  engine::Animation* animation_ = nullptr;
  GogglesController* goggles_ = nullptr;
  std::vector<std::string> plays_;
  std::map<std::string, bool> playing_;
  int most_blocks_ = 0;
};

}  // namespace cindral::levels::testing
