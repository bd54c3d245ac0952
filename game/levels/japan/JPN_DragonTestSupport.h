#pragma once

// The dragon graph on the skeleton of its own bindings, dressed so that it plays: the two mouths
// are real selectors whose levers a finger drags onto their targets, the sliders real sliders,
// the receivers, pads, pickups and watched puzzles real items in reach of a tap, every face a
// face the camera can move to, the cutscenes short, the animated objects with their clips, the
// HUD with its panel clips, and the hints the graph names. The state saver the level keeps
// beside the host sits beside the component.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraShakeData.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/FadeManager.h"
#include "game/core/GameEventArgs.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/japan/JPN_Dragon.h"
#include "game/levels/japan/JPN_DragonData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/mechanisms/path/PathFollower.h"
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
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/items/PuzzleItemSelector.h"
#include "game/puzzles/machines/PuzzleItemCurveSlider.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral::levels::testing {

class DragonTest : public JapanGraphTest {
 protected:
  static constexpr const char* kHudShow = "HudShow";
  static constexpr const char* kHudHide = "HudHide";
  static constexpr const char* kSuperZoomClip = "SuperZoomEffect";
  // The items of pickups A, B and C.
  static constexpr const char* kPickupItems[] = {"JPN_DragonScale", "JPN_DragonClaw",
                                                 "JPN_DragonEye"};
  // Where the mouths' roots stand; their levers slide 2 to the right and 1 up.
  static constexpr float kMouthY = -0.9f;
  static constexpr float kSliderLength = 1.0f;

  static const char* Obj(int o) { return dragon::kObjects[o].name; }

  // The game with the skeleton and the component, the saver beside it. A saved game scene is
  // applied as an area's is: once its objects have started, before the area-loaded event.
  void Build(const std::string& saved = std::string()) {
    levers_.clear();
    Definitions();
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(japan::kControllerObject);
    for (const std::string& name : left_out_) skeleton_->LeaveOut(name);
    for (const std::string& name : bare_) skeleton_->WithoutComponent(name);
    Makers();
    // The pagoda's stand is the pagoda graphs' machine; here it carries nothing, so its flag
    // reads as not shown.
    if (!with_pagoda_slots_)
      skeleton_->Kind("ReceiverSlotsController", [](engine::GameObject& object) {
        object.SetActive(false);
        auto* slots = object.AddComponent<ReceiverSlotsController>();
        engine::GameObject* body = engine::GameObject::Create("PagodaBody", object.GetTransform());
        slots->SetBody(body->AddComponent<PathFollower>());
        object.SetActive(true);
      });
    if (prepare_) prepare_(*skeleton_);
    component_ =
        BuildGraph<JPN_Dragon_Component, JPN_Dragon>(*skeleton_, [&](engine::GameObject& holder) {
          controller_->GetGameObject()->SetName(japan::kControllerObject);
          Dress();
          LevelStart();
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
    for (int o = 1; o <= dragon::kObjectCount; ++o) {
      const char* kind = dragon::kObjects[o].kind;
      if (kind == nullptr) continue;
      const std::string k = kind;
      if (k.rfind("PuzzleItem", 0) == 0 || k == "InventoryItemPickup")
        Define(Obj(o), InitialState(o));
    }
    for (const char* selector : {Obj(1), Obj(2)}) {
      Define(std::string(selector) + "Lever", PuzzleItem::kActive);
      Define(std::string(selector) + "Enabler", PuzzleItem::kActive);
      for (int slot : {0, 1})
        Define(std::string(selector) + "Slot" + std::to_string(slot), PuzzleItem::kDisabled);
    }
    for (const char* item : {dragon::kReceiverAItem, dragon::kWrongItemA, dragon::kWrongItemB})
      DefineItem(item);
    DefineItem(dragon::kReceiverBItem, dragon::kReceiverBState);
    for (const char* item : kPickupItems) DefineItem(item);
  }
  // The states the level starts its items in: what the flows make active starts disabled.
  static int InitialState(int o) {
    static const std::set<int> kDisabledAtStart = {6, 8, 11, 12, 22, 23, 39, 42, 55};
    return kDisabledAtStart.count(o) != 0 ? PuzzleItem::kDisabled : PuzzleItem::kActive;
  }

  void Makers() {
    skeleton_->Kind("Face", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 0, 6});
      object.AddComponent<engine::BoxCollider>()->SetSize({0.05f, 0.05f, 0.05f});
      engine::GameObject* view =
          engine::GameObject::Create(object.Name() + "View", object.GetTransform());
      view->GetTransform()->SetPosition({0, 0, 0});
      view->AddComponent<engine::Camera>()->SetEnabled(false);
      view->AddComponent<CameraLimitsPitch>();
      Face* face = object.AddComponent<Face>();
      face->SetContainsAll(true);
      face->Unlock();
    });
    skeleton_->Kind("PuzzleItemSlider", [](engine::GameObject& object) {
      auto* slider = TappableItem<PuzzleItemSlider>(object, {0.3f, 0.3f, 0.3f});
      slider->SetSlideAxis({1, 0, 0});
      slider->SetLength(kSliderLength);
      slider->SetSolvedPosition(1.0f);
    });
    skeleton_->Kind("PuzzleItemCurveSlider", [](engine::GameObject& object) {
      auto* slider = TappableItem<PuzzleItemCurveSlider>(object, {0.3f, 0.3f, 0.3f});
      object.GetTransform()->SetPosition({0, 100, 0});  // driven by the tests, not touched
      slider->SetSlideAxis({1, 0, 0});
      slider->SetLengths(1.0f, 2.0f);
    });
    skeleton_->Kind("PuzzleItemRotateSegments", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      TappableItem<PuzzleItemRotateSegments>(object, {0.3f, 0.3f, 0.3f})->SetSegmentCount(4);
    });
    skeleton_->Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.AddComponent<VisibilityController>();
      TappableItem<InventoryItemPickup>(object, {0.5f, 0.5f, 0.3f});
    });
    skeleton_->Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      TappableItem<PuzzleItemReceiveInventory>(object, {0.6f, 0.6f, 0.3f});
    });
    skeleton_->Kind("PuzzleItemSelector",
                    [this](engine::GameObject& object) { MakeMouth(object); });
    // The placed models start hidden, as the level has them.
    skeleton_->Kind("VisibilityController", [](engine::GameObject& object) {
      const bool placed = object.Name() == Obj(10) || object.Name() == Obj(26);
      object.SetActive(false);
      auto* visibility = object.AddComponent<VisibilityController>();
      if (placed)
        SetField(visibility, "InitialHiddenReasons",
                 engine::Variant(static_cast<int>(VisibilityReason::kPlacedItem)));
      object.SetActive(true);
    });
    skeleton_->Kind("FaceZoomView", [](engine::GameObject& object) {
      // Configured before it wakes: a cutscene zoom without a camera of its own.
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

  // A mouth: a lever over x 0..2, y 0..1 beside its root, the tower target at (1.4, 0.5) and the
  // cage tower's at (1.8, 0.5), each with its item, and the enabling item whose solve clamps a
  // lever that was let go at a target.
  void MakeMouth(engine::GameObject& object) {
    const std::string name = object.Name();
    engine::Transform* root = object.GetTransform();
    root->SetPosition({name == Obj(2) ? -3.4f : 0.4f, kMouthY, 5});
    engine::GameObject* lever_object = engine::GameObject::Create(name + "Lever", root);
    lever_object->GetTransform()->SetLocalPosition({0, 0, 0});
    auto* lever = TappableItem<PuzzleItemDrag2D>(*lever_object, {0.3f, 0.3f, 0.3f});
    lever->SetMaxHorizontal(2.0f);
    lever->SetMaxVertical(1.0f);
    lever->SetFollowSpeed(1000.0f);
    levers_.push_back(lever);
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<engine::Ref<PuzzleItem>> items;
    for (int slot : {0, 1}) {
      engine::GameObject* point =
          engine::GameObject::Create(name + "Point" + std::to_string(slot), root);
      point->GetTransform()->SetLocalPosition({1.4f + 0.4f * static_cast<float>(slot), 0.5f, 0});
      points.emplace_back(point->GetTransform());
      engine::GameObject* item_object =
          engine::GameObject::Create(name + "Slot" + std::to_string(slot), root);
      item_object->GetTransform()->SetLocalPosition({0, 50, 0});
      auto* item = item_object->AddComponent<PuzzleItemEmpty>();
      item->SetStateDefinition(Definition(kGameScene, item_object->Name()));
      items.emplace_back(item);
    }
    engine::GameObject* enabler_object = engine::GameObject::Create(name + "Enabler", root);
    enabler_object->GetTransform()->SetLocalPosition({0, 60, 0});
    auto* enabler = enabler_object->AddComponent<PuzzleItemEmpty>();
    enabler->SetStateDefinition(Definition(kGameScene, enabler_object->Name()));
    auto* selector = object.AddComponent<PuzzleItemSelector>();
    selector->SetDragItem(lever);
    selector->SetSlotPoints(points);
    selector->SetSlotItems(items);
    selector->SetEnablingItem(enabler);
  }

  // How a test's level starts, before a saved state is applied.
  virtual void LevelStart() {}

  // Level data the bindings do not make, placed before the first frame.
  void Dress() {
    FadeManager::EnsureInstance();
    DressHud();
    // The game's camera plays the dragon's shake.
    shake_.SetName(dragon::kSequenceShake);
    shake_.speed_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    shake_.magnitude_curve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    driver_->GetGameObject()->AddComponent<CameraShakeHelper>()->SetShakes({&shake_});
    // The tap-solved items in a row under the sliders, the pickups and receivers under the mouths,
    // clear of the inventory bar.
    int k = 0;
    for (const std::string& name : skeleton_->Made()) {
      engine::GameObject* object = skeleton_->Find(name);
      if (object == nullptr || object->GetComponent<PuzzleItemButton>() == nullptr) continue;
      object->GetTransform()->SetPosition({-3.2f + 0.8f * static_cast<float>(k++), 1.3f, 5});
      object->GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    }
    const std::pair<int, engine::Vector3> kPlaces[] = {
        {8, {-3.0f, -1.7f, 5}}, {39, {-2.0f, -1.7f, 5}}, {42, {-1.0f, -1.7f, 5}},
        {9, {1.4f, -1.7f, 5}},  {30, {2.8f, -1.7f, 5}},  {4, {0.0f, 2.2f, 5}},
        {7, {1.8f, 2.2f, 5}},
    };
    for (const auto& [o, at] : kPlaces)
      if (engine::GameObject* object = skeleton_->Find(Obj(o)))
        object->GetTransform()->SetPosition(at);
    for (PuzzleItemDrag2D* lever : levers_)
      desk_->PuzzleObjects().emplace_back(lever->GetTransform());
    // The pickups give their items; the receivers take theirs.
    const int kPickups[] = {39, 42, 8};
    for (int i = 0; i < 3; ++i)
      if (auto* pickup = Item<InventoryItemPickup>(Obj(kPickups[i])))
        pickup->SetItemName(kPickupItems[i]);
    if (auto* receiver = Item<PuzzleItemReceiveInventory>(Obj(9)))
      receiver->SetExpectedItems({dragon::kReceiverAItem});
    if (auto* receiver = Item<PuzzleItemReceiveInventory>(Obj(30)))
      receiver->SetExpectedItems({dragon::kReceiverBItem});
    for (int o : {27, 34, 53})
      if (auto* cutscene = Item<engine::Cutscene>(Obj(o))) cutscene->SetLength(0.5f);
    const std::pair<int, const char*> kClips[] = {
        {31, dragon::kWakeClip},  {31, dragon::kCageDoneClip}, {46, dragon::kZoomTargetClip},
        {63, dragon::kFlashClip}, {57, kSuperZoomClip},
    };
    for (const auto& [o, clip] : kClips)
      if (engine::GameObject* object = skeleton_->Find(Obj(o)))
        GiveClip(object, clip, std::string(clip) == dragon::kFlashClip ? 1.0f : 0.25f);
    if (engine::GameObject* target = skeleton_->Find(Obj(57)))
      target->AddComponent<VisibilityController>();
    // The hints the graph names, each object with its link.
    state_hint_target_ = engine::GameObject::CreateIn(game_scene_, dragon::kStateHintTarget);
    for (const std::string& name : HintedNames()) {
      engine::GameObject* object = engine::GameObject::Find(name);
      if (object == nullptr) continue;
      if (object->GetComponent<HintLink>() == nullptr) object->AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, name), false);
    }
    GraphicsQualitySettings::Current().use_metal = metal_;
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    // The level starts with the dragon's faces locked; the flows open them.
    for (int o = 1; o <= dragon::kObjectCount; ++o)
      if (Face* face = Of<Face>(o)) face->Lock();
  }

  static std::vector<std::string> HintedNames() {
    std::vector<std::string> names = {dragon::kStateHintTarget};
    for (int o : {43, 44, 47, 48, 49, 24, 45, 25, 14}) names.emplace_back(Obj(o));
    return names;
  }

  // The HUD's panel clips and the group whose raycasts they switch, as the game's HUD has them.
  void DressHud() {
    auto* panel = hud_->GetGameObject()->AddComponent<engine::Animation>();
    engine::VariantList panel_clips;
    for (const char* name : {kHudShow, kHudHide}) {
      clips_.push_back(std::make_unique<engine::AnimationClip>(name, 0.1f));
      panel->AddClip(clips_.back().get(), name);
      panel_clips.push_back(engine::Variant(static_cast<engine::Object*>(clips_.back().get())));
    }
    SetField(hud_, "panelAnimation", engine::Variant(static_cast<engine::Object*>(panel)));
    SetField(hud_, "panelClips", engine::Variant(panel_clips));
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", hud_->GetTransform());
    hud_buttons_ = buttons->AddComponent<engine::CanvasGroup>();
    SetField(hud_, "raycastGroups",
             engine::Variant(
                 engine::VariantList{engine::Variant(static_cast<engine::Object*>(hud_buttons_))}));
    hud_panel_ = panel;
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
  bool Shown(int o) const { return Of<VisibilityController>(o)->IsVisible(); }
  const HintEntry* Hint(int o) const {
    return hints_->FindHint(CrossSceneReference::MakeKey(kGameScene, Obj(o)));
  }
  bool HintOn(int o) const { return Hint(o) != nullptr && Hint(o)->available; }
  int HintSet(int o) const { return Hint(o) != nullptr ? Hint(o)->set_index : -1; }
  bool Flag(const char* name) const { return component_->GetFlag(name); }
  // The HUD's panel shows (its last clip was the show clip and it has ended).
  bool HudShown() const { return hud_buttons_->BlocksRaycasts(); }
  std::string LastHudClip() const {
    engine::AnimationClip* clip = hud_panel_->Clip();
    return clip != nullptr ? clip->Name() : std::string();
  }
  PuzzleItemSelector* Mouth(int o) const { return Of<PuzzleItemSelector>(o); }
  PuzzleItemSlider* Slider(int o) const { return Of<PuzzleItemSlider>(o); }
  PuzzleItemCurveSlider* Curve(int o) const { return Of<PuzzleItemCurveSlider>(o); }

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
  // A tap on an item where the scene placed it.
  void TapOn(int o) { Tap(Find(o)->GetTransform()->Position()); }
  // A finger drags the mouth's lever onto its target (0 the tower, 1 the cage tower) and lets
  // go, so that it snaps there; then its enabling item is solved and it clamps.
  void Clamp(int mouth, int target) {
    PuzzleItemDrag2D* lever = LeverOf(mouth);
    const engine::Vector3 root = Find(mouth)->GetTransform()->Position();
    const engine::Vector3 from =
        lever->GetTransform()->Position() + engine::Vector3(0.05f, 0.05f, 0);
    const engine::Vector3 to =
        root + engine::Vector3(1.4f + 0.4f * static_cast<float>(target) + 0.05f, 0.55f, 0);
    Touches().TouchDown(0, ScreenOf(from));
    Step();
    for (int i = 1; i <= 12; ++i) {
      float t = static_cast<float>(i) / 12.0f;
      Touches().TouchMove(0, ScreenOf(from + (to - from) * t));
      Step();
    }
    Touches().TouchUp(0);
    Step(3);
    EnablerOf(mouth)->ItemSolved();
    Step();
  }
  // The enabling item is unsolved: the mouth lets go of its target.
  void Unclamp(int mouth) {
    EnablerOf(mouth)->Unsolve();
    Step();
  }
  PuzzleItemDrag2D* LeverOf(int mouth) const {
    return engine::GameObject::Find(std::string(Obj(mouth)) + "Lever")
        ->GetComponent<PuzzleItemDrag2D>();
  }
  PuzzleItem* EnablerOf(int mouth) const {
    return engine::GameObject::Find(std::string(Obj(mouth)) + "Enabler")
        ->GetComponent<PuzzleItem>();
  }
  // A finger on the slider pulls it to the fraction of its travel and lets go.
  void Pull(int slider, float fraction) {
    PuzzleItemSlider* s = Slider(slider);
    const engine::Vector3 from = s->GetTransform()->Position();
    const engine::Vector3 to = s->StartPosition() + engine::Vector3(kSliderLength * fraction, 0, 0);
    Touches().TouchDown(0, ScreenOf(from));
    Step();
    for (int i = 1; i <= 12; ++i) {
      float t = static_cast<float>(i) / 12.0f;
      Touches().TouchMove(0, ScreenOf(from + (to - from) * t));
      Step();
    }
    Step(10);  // held still there, so it does not coast on
    Touches().TouchUp(0);
    Step();
  }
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
  // A dial settles on another segment, as a turn makes it.
  void TurnDial(int o) {
    auto* dial = Of<PuzzleItemRotateSegments>(o);
    dial->SegmentChange.Invoke(dial, PuzzleItemRotateSegments::SegmentChangeEventArgs{0, 1});
  }
  // The controller reports an area entered.
  void AreaLoaded() {
    SubLevelEventArgs args;
    args.Name = "JPN";
    controller_->SubLevelLoaded.Invoke(controller_, args);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  int Errors() { return ErrorsButUnfoundAtStart(); }

  // Runs on the skeleton before it is built (makers of a test's own).
  std::function<void(LevelSkeleton&)> prepare_;
  std::vector<std::string> left_out_;
  std::vector<std::string> bare_;
  bool metal_ = true;
  bool with_pagoda_slots_ = false;
  std::unique_ptr<LevelSkeleton> skeleton_;
  std::vector<PuzzleItemDrag2D*> levers_;
  JPN_Dragon_Component* component_ = nullptr;
  JPN_Dragon* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  engine::CanvasGroup* hud_buttons_ = nullptr;
  engine::Animation* hud_panel_ = nullptr;
  engine::GameObject* state_hint_target_ = nullptr;
  GogglesController* goggles_ = nullptr;
  CameraShakeData shake_;
};

}  // namespace cindral::levels::testing
