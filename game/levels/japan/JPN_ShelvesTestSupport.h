#pragma once

// The shelves graph on the skeleton of its own bindings, dressed so that it plays: every watched
// item, pickup and receiver a real item in reach of a tap, the three combined items each with a
// part a tap solves, every face one the camera can move to, the cutscenes short, the shelves and
// the step objects with their clips, the zoom effect's object with its clip, the HUD with its
// panel clips, and the hints the graph names. The state saver the level keeps beside the host
// sits beside the component.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/FadeManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/japan/JPN_Shelves.h"
#include "game/levels/japan/JPN_ShelvesData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/mechanisms/machines/FaceSequenceController.h"
#include "game/mechanisms/path/ReceiverSlotsController.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemCombo.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral::levels::testing {

// The face sequence and the receiver slots without the boxes and the carrier body they drive in
// the level: the graph only hears the sequence's events and reads the two flags.
class QuietFaceSequence : public FaceSequenceController {
 public:
  void Start() override {}
  void LoadState(const SavedState&, int) override {}
  static void RegisterType(engine::TypeBuilder<QuietFaceSequence>& t) {
    t.Base<FaceSequenceController>();
  }
};
class QuietReceiverSlots : public ReceiverSlotsController {
 public:
  void Start() override {}
  // Holds a dropped item, as after a delivery.
  void Carry() {
    std::unique_ptr<SavedState> state = CreateSavedState();
    static_cast<ReceiverSlotsState&>(*state).carrying = true;
    LoadState(*state, 0);
  }
  static void RegisterType(engine::TypeBuilder<QuietReceiverSlots>& t) {
    t.Base<ReceiverSlotsController>();
  }
};

class ShelvesTest : public JapanGraphTest {
 protected:
  // Scene objects by role, as numbers into shelves::kObjects.
  static constexpr int kSlider1 = 1;
  static constexpr int kColliding1 = 2;
  static constexpr int kColliding2 = 4;
  static constexpr int kRotary = 27;
  static constexpr int kPuzzleItem1 = 34;
  static constexpr int kZoomView = 39;
  static constexpr int kSequence = 40;
  static constexpr int SW(int n) { return n == 1 ? 3 : n + 3; }
  static constexpr int RCV(int n) { return 21 + n; }
  static constexpr int PK(int n) { return 27 + n; }
  static constexpr int FO(int n) { return 34 + n; }
  static constexpr int SO(int n) { return 40 + n; }
  static constexpr const char* kSuperZoomClip = "SuperZoomEffect";
  // What the pickups give, and a wrong item with no message.
  static constexpr const char* kPickupItems[6] = {"JPN_Fan1", "JPN_Fan2", "JPN_Fan3",
                                                  "JPN_Fan4", "JPN_Fan5", "JPN_Fan6"};
  static constexpr const char* kOtherItem = "JPN_Pebble";

  static const char* Obj(int o) { return shelves::kObjects[o].name; }
  static std::string PartOf(int o) { return std::string(Obj(o)) + "Part"; }

  // The game with the skeleton and the component, the saver beside it. A saved game scene is
  // applied once the objects have started.
  void Build(const std::string& saved = std::string()) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find("QuietFaceSequence") == nullptr) {
      registry.Register<QuietFaceSequence>("QuietFaceSequence");
      registry.Register<QuietReceiverSlots>("QuietReceiverSlots");
    }
    Definitions();
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(japan::kControllerObject);
    for (const std::string& name : left_out_) skeleton_->LeaveOut(name);
    for (const std::string& name : bare_) skeleton_->WithoutComponent(name);
    Makers();
    component_ =
        BuildGraph<JPN_Shelves_Component, JPN_Shelves>(*skeleton_, [&](engine::GameObject& holder) {
          if (controller_named_) controller_->GetGameObject()->SetName(japan::kControllerObject);
          Dress();
          saver_ = holder.AddComponent<UScriptStateSaver>();
        });
    ASSERT_NE(component_, nullptr);
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    if (!saved.empty()) LoadGameScene(saved);
    Step();
  }

  // A fresh World for a restore or the next case of a table.
  void Again() {
    RestartGame({});
    clips_.clear();
    Logged().Clear();
  }

  // --- The scene.

  void Definitions() {
    for (int o = 1; o <= shelves::kObjectCount; ++o) {
      const char* kind = shelves::kObjects[o].kind;
      if (kind == nullptr) continue;
      const std::string k = kind;
      if (k.rfind("PuzzleItem", 0) == 0 || k == "InventoryItemPickup")
        Define(Obj(o), InitialState(o));
    }
    for (int n : {10, 17, 18}) Define(PartOf(SW(n)), PuzzleItem::kActive);
    DefineItem(shelves::kInventoryItems[0], shelves::kRequiredItemState);
    for (int i = 1; i < 5; ++i) DefineItem(shelves::kInventoryItems[i]);
    for (const char* item : kPickupItems) DefineItem(item);
    DefineItem(shelves::kCompareText2);
    DefineItem(kOtherItem);
    DefineItem("JPN_Fan56");
  }
  // The states the level starts its items in: what the chains make active starts disabled.
  static int InitialState(int o) {
    static const std::set<int> kDisabledAtStart = {
        PK(1), kRotary, PK(2),  SW(8),  RCV(3), PK(3), SW(6), SO(15), SO(9),  SO(10),
        SO(7), SO(12),  SO(13), RCV(5), SW(17), PK(4), PK(6), PK(5),  SO(38), SO(63)};
    return kDisabledAtStart.count(o) != 0 ? PuzzleItem::kDisabled : PuzzleItem::kActive;
  }

  void Makers() {
    skeleton_->Kind("Face", [](engine::GameObject& object) { MakeFaceOn(object); });
    skeleton_->Kind("PuzzleItemSlider", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 5});
      auto* slider = TappableItem<PuzzleItemSlider>(object, {0.3f, 0.3f, 0.3f});
      slider->SetSlideAxis({1, 0, 0});
      slider->SetLength(1.0f);
    });
    skeleton_->Kind("PuzzleItemCollidingSlider", [](engine::GameObject& object) {
      auto* slider = TappableItem<PuzzleItemCollidingSlider>(object, {0.4f, 0.4f, 0.3f});
      slider->SetAxis({1, 0, 0});
      slider->SetLength(1.0f);
    });
    skeleton_->Kind("PuzzleItemRotateBetweenPoints", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 5});
      TappableItem<PuzzleItemRotateBetweenPoints>(object, {0.3f, 0.3f, 0.3f});
    });
    // A combined item with one part a tap solves.
    skeleton_->Kind("PuzzleItemCombo", [](engine::GameObject& object) {
      engine::GameObject* part =
          engine::GameObject::Create(object.Name() + "Part", object.GetTransform());
      TappableItem<PuzzleItemButton>(*part, {0.4f, 0.4f, 0.4f});
      auto* combo = object.AddComponent<PuzzleItemCombo>();
      combo->SetStateDefinition(Definition(kGameScene, object.Name()));
      combo->SetStateToChildren(false);
    });
    skeleton_->Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.AddComponent<VisibilityController>();
      TappableItem<InventoryItemPickup>(object, {0.5f, 0.5f, 0.3f});
    });
    skeleton_->Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      object.AddComponent<VisibilityController>();
      TappableItem<PuzzleItemReceiveInventory>(object, {0.6f, 0.6f, 0.3f});
    });
    // The placed models start hidden, as the level has them, and so do the objects the reveal
    // shows.
    skeleton_->Kind("VisibilityController", [](engine::GameObject& object) {
      const bool placed = object.Name() == Obj(SO(1)) || object.Name() == Obj(SO(17));
      const bool revealed = object.Name().rfind("ShelvesListObject", 0) == 0;
      object.SetActive(false);
      auto* visibility = object.AddComponent<VisibilityController>();
      if (placed || revealed)
        SetField(visibility, "InitialHiddenReasons",
                 engine::Variant(static_cast<int>(placed ? VisibilityReason::kPlacedItem
                                                         : VisibilityReason::kScript)));
      object.SetActive(true);
    });
    skeleton_->Kind("FaceSequenceController",
                    [](engine::GameObject& object) { object.AddComponent<QuietFaceSequence>(); });
    skeleton_->Kind("ReceiverSlotsController",
                    [](engine::GameObject& object) { object.AddComponent<QuietReceiverSlots>(); });
    skeleton_->Kind("FaceZoomView", [](engine::GameObject& object) {
      object.SetActive(false);
      object.AddComponent<FaceZoomView>()->SetZoomMode(FaceZoomView::kCutsceneMode);
      object.SetActive(true);
    });
  }

  template <class T>
  static T* TappableItem(engine::GameObject& object, const engine::Vector3& size) {
    object.AddComponent<engine::BoxCollider>()->SetSize(size);
    object.AddComponent<TouchInterface>();
    T* item = object.AddComponent<T>();
    item->SetStateDefinition(Definition(kGameScene, object.Name()));
    return item;
  }

  // Level data the bindings do not make, placed before the first frame.
  void Dress() {
    FadeManager::EnsureInstance();
    hud_buttons_ = GiveHudPanel();
    ArrangeButtons(*skeleton_);
    // Pickups in a row above the buttons, receivers and the touch source below, the combined
    // items' parts at the right.
    for (int n = 1; n <= 6; ++n) Place(PK(n), {-3.0f + static_cast<float>(n - 1), 2.0f, 5});
    Place(SO(56), {3.0f, 2.0f, 5});
    for (int n = 1; n <= 5; ++n) Place(RCV(n), {-3.0f + static_cast<float>(n - 1), -2.0f, 5});
    Place(kColliding2, {2.2f, -2.0f, 5});
    Place(kColliding1, {0, 100, 5});
    const int kCombos[3] = {10, 17, 18};
    for (int i = 0; i < 3; ++i) {
      Place(SW(kCombos[i]), {3.2f, -1.2f + 0.8f * static_cast<float>(i), 5});
      if (engine::GameObject* part = engine::GameObject::Find(PartOf(SW(kCombos[i]))))
        desk_->PuzzleObjects().emplace_back(part->GetTransform());
    }
    for (int n = 1; n <= 6; ++n)
      if (auto* pickup = Of<InventoryItemPickup>(PK(n))) pickup->SetItemName(kPickupItems[n - 1]);
    if (auto* pickup = Of<InventoryItemPickup>(SO(56))) pickup->SetItemName("JPN_Fan56");
    for (int n = 1; n <= 5; ++n) {
      const char* item = shelves::kInventoryItems[n == 3 ? 4 : n == 4 ? 2 : n == 5 ? 3 : n - 1];
      if (auto* receiver = Of<PuzzleItemReceiveInventory>(RCV(n)))
        receiver->SetExpectedItems({item});
    }
    for (int o = 1; o <= shelves::kObjectCount; ++o)
      if (auto* cutscene = Of<engine::Cutscene>(o)) {
        cutscene->SetLength(0.5f);
        if (with_camera_tracks_) cutscene->AddCameraTrack();
      }
    for (const char* clip : shelves::kClips) {
      const auto longer = clip_seconds_.find(clip);
      GiveClip(Find(SO(2)), clip, longer != clip_seconds_.end() ? longer->second : 0.25f);
    }
    for (int o : {66, 67, 71}) GiveClip(Find(SO(o)), shelves::kClips[7], 0.25f);
    if (engine::GameObject* effect = Find(SO(65))) {
      GiveClip(effect, kSuperZoomClip, 0.25f);
      effect->AddComponent<VisibilityController>();
    }
    // Item 11 is hidden and shown by the group's chains, and carries the segment relay the
    // codex hears and the item placed back applies.
    if (engine::GameObject* item = Find(SW(11))) {
      item->AddComponent<VisibilityController>();
      if (item->GetComponent<SegmentSelectorRelay>() == nullptr)
        item->AddComponent<SegmentSelectorRelay>();
    }
    for (int o = 33; o <= 37; ++o)
      if (engine::GameObject* object = Find(SO(o)))
        if (object->GetComponent<BlockPuzzleItemCollision>() == nullptr)
          object->AddComponent<BlockPuzzleItemCollision>();
    // The hints the graph names, each object with its link.
    for (const std::string& name : HintedNames()) {
      engine::GameObject* object = engine::GameObject::Find(name);
      if (object == nullptr) continue;
      if (object->GetComponent<HintLink>() == nullptr) object->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, name), false);
    }
    hints_->AddHint(CrossSceneReference::MakeKey(shelves::kCrossScene1, shelves::kCrossTarget1),
                    false);
    hints_->AddHint(CrossSceneReference::MakeKey(shelves::kCrossScene2, shelves::kCrossTarget2),
                    false);
  }
  void Place(int o, const engine::Vector3& at) {
    if (engine::GameObject* object = Find(o)) object->GetTransform()->SetPosition(at);
  }

  static std::vector<std::string> HintedNames() {
    std::vector<std::string> names;
    for (int o : {kColliding2, SW(1), SW(2), SW(3), SW(5), SW(7), SW(12), SW(13), SW(14), SW(15),
                  SW(16), RCV(2), FO(4), SO(40), SO(41), SO(42), SO(46)})
      names.emplace_back(Obj(o));
    return names;
  }

  // --- Reading the scene.

  engine::GameObject* Find(int o) const { return skeleton_->Find(Obj(o)); }
  template <class T>
  T* Of(int o) const {
    engine::GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  int State(int o) const { return Of<PuzzleItem>(o)->GetState(); }
  bool Locked(int o) const { return Of<Face>(o)->IsLocked(); }
  bool Shown(int o) const {
    auto* visibility = Of<VisibilityController>(o);
    if (visibility == nullptr) {
      ADD_FAILURE() << Obj(o) << " has no visibility";
    }
    return visibility != nullptr && visibility->IsVisible();
  }
  const HintEntry* HintOf(const std::string& scene, const std::string& name) const {
    return hints_->FindHint(CrossSceneReference::MakeKey(scene, name));
  }
  bool HintOn(int o) const {
    const HintEntry* hint = HintOf(kGameScene, Obj(o));
    return hint != nullptr && hint->available;
  }
  int HintSet(int o) const {
    const HintEntry* hint = HintOf(kGameScene, Obj(o));
    return hint != nullptr ? hint->set_index : -1;
  }
  bool Played(int o, const char* clip) const {
    auto* animation = Of<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(clip);
  }
  bool Reached(int k) const { return Checkpointed(shelves::kCheckpoints[k - 1]); }
  // Steps until the checkpoint is saved; the frames it took.
  int UntilCheckpoint(int k, int max = 900) {
    return FramesUntil([&] { return Reached(k); }, nullptr, max);
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }

  // --- The player's moves.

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
  void TapOn(int o) { Tap(Find(o)->GetTransform()->Position()); }
  void TapPart(int o) { Tap(engine::GameObject::Find(PartOf(o))->GetTransform()->Position()); }
  // The camera moves to the face, which raises its focus.
  void FocusOn(int o) {
    controller_->FocusOnFaceSimple(Find(o));
    StepUntil([this] { return driver_->IsIdle(); }, 600);
  }
  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    master->GetComponent<DebugCommandEventNode>()->Fire(text);
  }
  void DismissMessage() {
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 120));
    StepSeconds(1.1f);
    Touches().TouchDown(0, engine::Vector2{50, 1400});
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // The pickup's prompt takes a tap anywhere once shown.
  void DismissPrompt() {
    Step(60);
    Tap({0.5f, -1.6f, 5});
    Step(2);
  }
  // The item is used elsewhere in the level, leaving room on the bar.
  void Spend(const std::string& item) {
    inventory_->RemoveItem(item);
    Step();
  }
  std::string LastHudClip() const {
    auto* panel = hud_->GetGameObject()->GetComponent<engine::Animation>();
    engine::AnimationClip* clip = panel != nullptr ? panel->Clip() : nullptr;
    return clip != nullptr ? clip->Name() : std::string();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  std::vector<std::string> left_out_;
  std::vector<std::string> bare_;
  // False: the controller's object keeps another name, so the graph does not find it.
  bool controller_named_ = true;
  // Clips of shelf object 2 that last longer than a quarter second.
  std::map<std::string, float> clip_seconds_;
  // The cutscenes hold the camera while they play (else the camera is handed back at once).
  bool with_camera_tracks_ = false;
  std::unique_ptr<LevelSkeleton> skeleton_;
  JPN_Shelves_Component* component_ = nullptr;
  JPN_Shelves* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  engine::CanvasGroup* hud_buttons_ = nullptr;
};

}  // namespace cindral::levels::testing
