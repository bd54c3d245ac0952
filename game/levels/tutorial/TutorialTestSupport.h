// Shared by the tutorial graph tests: the inventory tests' game (controller, camera rig at the
// "Desk" face, HUD with message box and inventory bar, the inventory on "Inventory"), with the
// tutorial's hint text and the HUD's flashing buttons, and the skeleton of a graph's scene in
// which every face is a real face seen from the camera's place and every puzzle item a button
// that one tap solves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/Face.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/tutorial/RegisterTutorialTypes.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/HudFlasher.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/scenefx/levelprops/Journal.h"
#include "game/scenefx/levelprops/JournalCover.h"
#include "game/scenefx/levelprops/JournalPage.h"
#include "game/scenefx/levelprops/RotationAnimator.h"

namespace cindral::testing {

class TutorialTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    levels::RegisterTutorialTypes(engine::TypeRegistry::Global());
    engine::ScriptMaster::ClearCache();
  }
  void TearDown() override {
    engine::ScriptMaster::ClearCache();
    InventoryTest::TearDown();
  }

  // The inventory tests' game with the hint text and the flashing HUD buttons.
  void MakeTutorialGame() {
    MakeGame();
    // Graphs find the controller by its level name.
    controller_->GetGameObject()->SetName(LevelSkeleton::kControllerObject);
    engine::GameObject* hint = engine::GameObject::CreateIn(game_scene_, "HintText");
    hint_text_ = hint->AddComponent<HintTextManager>();
    back_flash_ = MakeFlasher("BackFlash");
    goggles_flash_ = MakeFlasher("GogglesFlash");
    SetField(hud_, "backButtonFlashTarget",
             engine::Variant(static_cast<engine::Object*>(back_flash_)));
    SetField(hud_, "gogglesButtonFlashTarget",
             engine::Variant(static_cast<engine::Object*>(goggles_flash_)));
    for (const engine::Ref<InventoryViewerSlot>& slot : bar_->Slots())
      if (slot.Get() != nullptr)
        slot->GetGameObject()->AddComponent<HudFlasher>()->SetEnabled(false);
    // The panel's show and hide clips, and the group whose raycasts they switch.
    auto* panel = hud_->GetGameObject()->AddComponent<engine::Animation>();
    engine::VariantList panel_clips;
    for (const char* name : {"HudShow", "HudHide"}) {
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
    hud_group_ = hud_->GetGameObject()->AddComponent<engine::CanvasGroup>();
    SetField(hud_, "hudGroup", engine::Variant(static_cast<engine::Object*>(hud_group_)));
    Step();
  }

  // The skeleton the graph's bindings ask for, with faces that the camera can be moved to and
  // the inventory the game already has; its items' states are defined under `scene`.
  LevelSkeleton MakeSkeleton(const std::string& scene = kGameScene) {
    LevelSkeleton skeleton([scene](const std::string& name) { return Definition(scene, name); });
    skeleton.LeaveOut("Inventory");
    skeleton.Kind("Face", [this](engine::GameObject& object) { MakeFaceOn(object); });
    skeleton.Kind("RotationAnimator", [](engine::GameObject& object) {
      object.AddComponent<VisibilityController>();
      object.AddComponent<RotationAnimator>();
    });
    ItemKind<InventoryItemPickup>(skeleton, "InventoryItemPickup", scene);
    ItemKind<PuzzleItemFreeRotateBetweenPoints>(skeleton, "PuzzleItemFreeRotateBetweenPoints",
                                                scene);
    ItemKind<Journal>(skeleton, "Journal", scene);
    ItemKind<PuzzleItemReceiveInventory>(skeleton, "PuzzleItemReceiveInventory", scene);
    return skeleton;
  }

  // Items of a kind get a collider, a touch receiver and their state definition (under
  // `scene`).
  template <class T>
  void ItemKind(LevelSkeleton& skeleton, const char* kind,
                const std::string& scene = kGameScene) {
    skeleton.Kind(kind, [scene](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});  // out of the way of taps
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<T>()->SetStateDefinition(Definition(scene, object.Name()));
    });
  }

  // The tap-solved items of the skeleton in a grid in front of the camera, so every one can be
  // tapped.
  void ArrangeButtons(const LevelSkeleton& skeleton) {
    int k = 0;
    for (const std::string& name : skeleton.Made()) {
      engine::GameObject* object = skeleton.Find(name);
      if (object == nullptr || object->GetComponent<PuzzleItemButton>() == nullptr) continue;
      object->GetTransform()->SetPosition(
          {-2.8f + 0.8f * static_cast<float>(k % 8), -1.2f + 0.8f * static_cast<float>(k / 8), 5});
      object->GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
      ++k;
    }
  }

  // A face in front of the camera, seen from the camera's own place, unlocked, holding every
  // item.
  Face* MakeFaceOn(engine::GameObject& object) {
    object.GetTransform()->SetPosition({0, 0, 6});
    object.AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    engine::GameObject* view =
        engine::GameObject::Create(object.Name() + "View", object.GetTransform());
    view->GetTransform()->SetPosition({0, 0, 0});
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    Face* face = object.AddComponent<Face>();
    face->SetContainsAll(true);  // every skeleton item is touchable from every face
    face->Unlock();
    return face;
  }

  // A clip of one second on the object's animation (made when missing).
  void AddClip(engine::GameObject* object, const std::string& name, float length = 1.0f) {
    ASSERT_NE(object, nullptr) << name;
    auto* animation = object->GetComponent<engine::Animation>();
    if (animation == nullptr) animation = object->AddComponent<engine::Animation>();
    clips_.push_back(std::make_unique<engine::AnimationClip>(name, length));
    clips_.back()->SetCurve("", "Transform", "localPosition.x",
                            engine::AnimationCurve::Linear(0, 0, length, 1));
    animation->AddClip(clips_.back().get());
  }

  // The clip the object's animation plays by default, as the lighting flash's animation has.
  void MakeDefaultClip(engine::GameObject* object, const std::string& name) {
    auto* animation = object->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr) << name;
    animation->SetClip(animation->GetClip(name));
  }

  int Blocks() const { return controller_->InputBlockCount(); }
  bool Flashing(engine::GameObject* target) const {
    return target->GetComponent<HudFlasher>()->Enabled();
  }
  // Steps until the input blocks are gone; the most blocks seen meanwhile.
  int StepThroughBlocks(int max_frames = 600) {
    int most = Blocks();
    for (int i = 0; i < max_frames && Blocks() > 0; ++i) {
      Step();
      most = std::max(most, Blocks());
    }
    return most;
  }
  void FocusFace(engine::GameObject* face) {
    ASSERT_NE(face, nullptr);
    controller_->FocusOnFaceSimple(face);
    StepUntilIdleCamera();
  }
  void StepUntilIdleCamera() {
    StepUntil([this] { return driver_->IsIdle() && !controller_->IsInputBlocked(); }, 1200);
  }

  engine::GameObject* MakeFlasher(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, hud_->GetTransform());
    object->AddComponent<HudFlasher>()->SetEnabled(false);
    return object;
  }

  HintTextManager* hint_text_ = nullptr;
  engine::CanvasGroup* hud_group_ = nullptr;
  engine::CanvasGroup* hud_buttons_ = nullptr;  // blocks raycasts while the HUD panel shows
  engine::GameObject* back_flash_ = nullptr;
  engine::GameObject* goggles_flash_ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
};

}  // namespace cindral::testing
