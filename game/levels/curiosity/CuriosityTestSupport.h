#pragma once

// Shared by the tests of the curiosity area's graphs: the level graphs' fixture with the area's
// types known, faces that the camera can be moved to, the HUD's panel clips (the graphs show
// and hide the HUD) and the fade manager a movie needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/core/FadeManager.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/curiosity/CuriosityData.h"
#include "game/levels/curiosity/RegisterCuriosityTypes.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HudRoot.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels::testing {

class CuriosityGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterCuriosityTypes(engine::TypeRegistry::Global());
  }

  // Faces the skeleton makes are seen from the camera's own place, unlocked, and hold every
  // item, so that a focus ends at once and taps reach the items from any of them.
  static void MakeFacesReachable(LevelSkeleton& skeleton) {
    skeleton.Kind("Face", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 0, 6});
      object.AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
      engine::GameObject* view =
          engine::GameObject::Create(object.Name() + "View", object.GetTransform());
      view->GetTransform()->SetPosition({0, 0, 0});
      view->AddComponent<engine::Camera>()->SetEnabled(false);
      view->AddComponent<CameraLimitsPitch>();
      Face* face = object.AddComponent<Face>();
      face->SetContainsAll(true);
      face->Unlock();
    });
  }

  // A puzzle item of kind T on a skeleton object, a collider and a touch receiver where it has
  // none, and its state from the game scene's definitions.
  template <class T>
  static T* AddItem(engine::GameObject& object) {
    T* item = object.AddComponent<T>();
    if (object.GetComponent<engine::BoxCollider>() == nullptr)
      object.AddComponent<engine::BoxCollider>();
    if (object.GetComponent<TouchInterface>() == nullptr) object.AddComponent<TouchInterface>();
    item->SetStateDefinition(Definition(kGameScene, object.Name()));
    return item;
  }
  // The same for an item the graph shows and hides (a receiver, a pickup).
  template <class T>
  static T* AddShownItem(engine::GameObject& object) {
    object.AddComponent<VisibilityController>();
    return AddItem<T>(object);
  }

  // The level's names for the game's own objects, the HUD's show and hide clips with the group
  // whose raycasts they switch, and the fade manager. Before the graph starts.
  void PrepareGame() {
    controller_->GetGameObject()->SetName(kCuriosityController);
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
    FadeManager::EnsureInstance();
  }

  // The clip the HUD's panel played last ("" before any), and whether the HUD takes touches.
  std::string HudClip() const {
    auto* panel = hud_->GetGameObject()->GetComponent<engine::Animation>();
    engine::AnimationClip* clip = panel != nullptr ? panel->Clip() : nullptr;
    return clip != nullptr ? clip->Name() : std::string();
  }
  bool HudTakesTouches() const { return hud_buttons_->BlocksRaycasts(); }

  // ---- the skeleton scene, read and driven (after BuildGraph) ----

  engine::GameObject* Find(const std::string& name) const { return skeleton_->Find(name); }
  template <class T>
  T* Of(const std::string& name) const {
    engine::GameObject* object = Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // The cutscene's length, with a camera shot over all of it so that the camera follows it to
  // the end.
  void Shoot(const std::string& cutscene, float seconds) {
    auto* c = Of<engine::Cutscene>(cutscene);
    if (c == nullptr) return;  // a case without its cutscene
    c->SetLength(seconds);
    engine::Transform* shot =
        engine::GameObject::Create(cutscene + "Shot", Find(cutscene)->GetTransform())
            ->GetTransform();
    c->AddCameraTrack()->AddShot(shot, 0.0f, seconds, 50.0f);
  }
  // Every puzzle item of the skeleton in a grid in front of the camera, above the bar.
  void Arrange() {
    int k = 0;
    for (const std::string& name : skeleton_->Made()) {
      engine::GameObject* object = skeleton_->Find(name);
      if (object->GetComponent<PuzzleItem>() == nullptr) continue;
      object->GetTransform()->SetPosition(
          {-2.8f + 0.8f * static_cast<float>(k % 8), -1.2f + 0.8f * static_cast<float>(k / 8), 5});
      auto* box = object->GetComponent<engine::BoxCollider>();
      if (box == nullptr) box = object->AddComponent<engine::BoxCollider>();
      box->SetSize({0.4f, 0.4f, 0.4f});
      ++k;
    }
  }
  int SlotOf(const std::string& item) const {
    for (size_t i = 0; i < bar_->Items().size(); ++i)
      if (bar_->Items()[i].item_name == item) return static_cast<int>(i) - bar_->FirstIndex();
    return -1;
  }
  // The item dragged from the bar onto the object.
  void DragOnto(const std::string& item, const std::string& receiver) {
    ASSERT_GE(SlotOf(item), 0) << item << " is not on the bar";
    Drag({SlotX(SlotOf(item)), kSlotY}, ScreenOf(Find(receiver)->GetTransform()->Position()));
  }
  void TapItem(const std::string& name) { Tap(Find(name)->GetTransform()->Position()); }
  // The pickup tapped, its prompt left to come up and closed by a tap.
  void TakePickup(const std::string& pickup, const std::string& item) {
    TapItem(pickup);
    ASSERT_TRUE(inventory_->IsHeld(item)) << item;
    Step(60);
    Tap({3, 3, 5});
    Step(2);
  }
  void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrameTime + 0.5f)); }
  bool Cutting() const { return controller_->IsCutscenePlaying(); }
  // Until input is free and no cutscene plays.
  void Settle() {
    FramesUntil([&] { return Blocks() == 0 && !Cutting(); }, nullptr, 900);
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }

  // How many times the checkpoint was recorded.
  int Reached(const std::string& checkpoint) {
    const std::string line = "Checkpoint reached: " + checkpoint;
    int n = 0;
    for (const std::string& m : Logged().Messages(engine::LogLevel::kInfo))
      if (m == line) ++n;
    return n;
  }

  static constexpr const char* kHudShow = "HudShow";
  static constexpr const char* kHudHide = "HudHide";
  engine::CanvasGroup* hud_buttons_ = nullptr;
};

}  // namespace cindral::levels::testing
