#pragma once

// Shared by the tests of the garden's smaller graphs placed alone: their skeleton kinds in the
// inventory's game (faces the camera can move to, clip holders with savers, hidden shown
// objects, cutscenes of a set length, the portal, pickups with their states), the eyepiece, the
// fade manager and the HUD panel, and the name check that each test scene passes before it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/GraphTable.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/garden/GardenTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/rendering/ScryingPortal.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels::testing {

class GardenGraphsTest : public GardenGraphTest {
 protected:
  static constexpr float kClipSeconds = 0.5f;
  static constexpr float kCutsceneSeconds = 0.5f;

  // The skeleton with the garden's kinds; `adjust` shapes it further before it is built.
  std::unique_ptr<LevelSkeleton> MakeSkeleton() {
    auto skeleton = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton->LeaveOut("Goggles");
    skeleton->LeaveOut(kInventoryName);
    skeleton->Kind("Face", [](engine::GameObject& object) {
      if (object.GetComponent<Face>() == nullptr) MakeFaceOn(object);
    });
    skeleton->Kind("Animation", [](engine::GameObject& object) {
      if (object.GetComponent<engine::Animation>() == nullptr)
        object.AddComponent<engine::Animation>()->SetPlayAutomatically(false);
      if (object.GetComponent<AnimationSaver>() == nullptr) object.AddComponent<AnimationSaver>();
      if (object.GetComponent<VisibilityController>() == nullptr)
        object.AddComponent<VisibilityController>();
    });
    skeleton->Kind("VisibilityController", [](engine::GameObject& object) {
      if (object.GetComponent<VisibilityController>() == nullptr)
        object.AddComponent<VisibilityController>()->SetInitialHiddenReasons(
            static_cast<int>(VisibilityReason::kScript));
    });
    skeleton->Kind("InventoryItemPickup", [this](engine::GameObject& object) {
      if (object.GetComponent<InventoryItemPickup>() != nullptr) return;
      object.GetTransform()->SetPosition(PickupAt(pickups_++));
      object.AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
      object.AddComponent<TouchInterface>();
      if (object.GetComponent<VisibilityController>() == nullptr)
        object.AddComponent<VisibilityController>();
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      pickup->SetItemName(object.Name());
    });
    skeleton->Kind("ScryingPortal", [](engine::GameObject& object) {
      object.SetActive(false);
      auto* portal = object.AddComponent<ScryingPortal>();
      engine::GameObject* surface =
          engine::GameObject::Create(object.Name() + "Surface", object.GetTransform());
      portal->SetSurface(surface, surface->AddComponent<engine::BoxCollider>());
      object.SetActive(true);
    });
    skeleton->Kind("Cutscene", [](engine::GameObject& object) {
      auto* cutscene = object.AddComponent<engine::Cutscene>();
      cutscene->SetLength(kCutsceneSeconds);
      engine::GameObject* shot =
          engine::GameObject::Create(object.Name() + "Shot", object.GetTransform());
      shot->GetTransform()->SetPosition({0, 0, 0});
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, kCutsceneSeconds);
    });
    return skeleton;
  }

  // What every garden scene has before its graphs' first frame: the eyepiece, the fades, the
  // HUD panel, the buttons where taps reach them, and the state saver on the graph's holder.
  void PrepareScene(engine::GameObject& holder, const LevelSkeleton& skeleton) {
    holder.AddComponent<UScriptStateSaver>();
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    GiveHudPanel();
    ArrangeButtons(skeleton);
    FadeManager::EnsureInstance();
  }

  // Every name the graph binds is an object of the test scene, but those left out on purpose:
  // a scene that lacks one would leave a chain hanging without a word.
  static void ExpectAllNamesPresent(const engine::ScriptGraph& graph,
                                    const std::vector<std::string>& left_out = {}) {
    for (const engine::GraphTable::Binding& binding : graph.Table()->Bindings()) {
      const std::string& name = binding.object->BindingName();
      if (name.empty() || binding.shared) continue;
      if (std::find(left_out.begin(), left_out.end(), name) != left_out.end()) continue;
      EXPECT_NE(CindralController::FindNamedObject(name), nullptr) << binding.label << " \"" << name << "\"";
    }
  }

  static engine::Vector3 PickupAt(int k) {
    return {-2.4f + 1.2f * static_cast<float>(k), 1.6f, 5};
  }
  bool HintAvailable(const std::string& name, const std::string& scene = kGameScene) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(scene, name));
  }
  void AddHint(const std::string& name, const std::string& scene = kGameScene) {
    hints_->AddHint(CrossSceneReference::MakeKey(scene, name), false);
  }
  // The clip's last play is recorded for saving on the object's saver.
  static bool Recorded(engine::GameObject* object, const std::string& clip,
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
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // A fresh World for a restore.
  void Again() {
    RestartGame({});
    Logged().Clear();
    pickups_ = 0;
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }

  static constexpr const char* kInventoryName = "Inventory";
  GogglesController* goggles_ = nullptr;
  int pickups_ = 0;
};

}  // namespace cindral::levels::testing
