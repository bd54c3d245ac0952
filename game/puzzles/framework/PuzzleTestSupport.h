#pragma once

// Shared by the puzzle item tests: a game scene with a camera, the touch input manager (ray
// casts on every layer), the save manager and a puzzle state registry whose defaults come
// from definition assets written into the test's Resources folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioBank.h"
#include "game/audio/AudioEventData_SelectRandom.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraTransition.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/GameUtils.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral::testing {

class PuzzleTest : public SaveTest {
 protected:
  static constexpr const char* kGameScene = "Game";

  // Writes the definition asset of an object (before MakeGameScene, which reads them). The
  // file is named after scene and object unless a name is given.
  void Define(const std::string& object_name, int default_state,
              const std::string& scene_name = kGameScene, std::string file_name = "") {
    if (file_name.empty()) file_name = DefinitionName(scene_name, object_name);
    std::filesystem::path folder =
        DataFolder() / "resources" / PuzzleStateDefinition::kResourceFolder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (file_name + ".json"))
        << R"({"type": "PuzzleStateDefinition", "fields": {"SceneName": ")" << scene_name
        << R"(", "ObjectPath": "/)" << object_name << R"(", "DefaultState": )" << default_state
        << "}}";
  }

  // The game scene (controller and save registration) with a camera at the origin looking
  // along +z, the input manager and the registry. One frame is stepped so all have started.
  engine::Scene* MakeGameScene() {
    game_scene_ = MakeSaveScene(kGameScene, /*game_scene=*/true);
    engine::GameObject* camera = engine::GameObject::CreateIn(game_scene_, "Camera");
    camera->SetTag("MainCamera");
    camera_ = camera->AddComponent<engine::Camera>();
    engine::GameObject* input = engine::GameObject::CreateIn(game_scene_, "Input");
    input_manager_ = input->AddComponent<ControlManagerIOS>();
    input_manager_->CreatePositionFilters(2);
    input_manager_->SetLayerMask(-1);
    input->AddComponent<TouchInterface>();  // the camera's receiver: touches that hit nothing
    engine::GameObject* registry = engine::GameObject::CreateIn(game_scene_, "PuzzleStates");
    registry_ = registry->AddComponent<PuzzleStateRegistry>();
    Step();
    return game_scene_;
  }

  // The controller's camera receiver on the camera, for touches that no item keeps.
  TouchInterface* MakeCameraReceiver() {
    engine::GameObject* rig = camera_->GetGameObject();
    auto* receiver = rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    auto* controller =
        RegistrationOf(game_scene_)->GetGameObject()->GetComponent<CindralController>();
    controller->SetCameraRig(rig->GetTransform());
    controller->SetActiveCamera(rig->AddComponent<CameraController>(), nullptr);
    return receiver;
  }

  // A puzzle item on a root object of the scene (the game scene by default) with a unit box
  // collider and a touch receiver, using the definition named after scene and object. It
  // starts with the next frame.
  template <class T>
  T* MakeItem(const std::string& name, const engine::Vector3& position = {0, 0, 5},
              engine::Scene* scene = nullptr) {
    if (scene == nullptr) scene = game_scene_;
    engine::GameObject* object = engine::GameObject::CreateIn(scene, name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<TouchInterface>();
    T* item = object->AddComponent<T>();
    item->SetStateDefinition(Definition(scene->Name(), name));
    return item;
  }

  // A restarted game (see SaveTest::RestartWorld): the scene and its objects are gone.
  void Restart() {
    RestartWorld();
    game_scene_ = nullptr;
    camera_ = nullptr;
    input_manager_ = nullptr;
    registry_ = nullptr;
    audio_ = nullptr;
  }

  // The game scene's saved state, as a save file holds it.
  std::unique_ptr<SceneSaveState> CaptureGameScene() {
    manager_->FlushPending();
    return RegistrationOf(game_scene_)->CaptureScene();
  }
  std::string SavedGameScene() { return CaptureSceneXml(game_scene_); }
  // Applies a saved state to the game scene as a load does (before the items' first frame
  // when they were made just now).
  void LoadGameScene(const std::string& xml) { ApplySceneXml(game_scene_, xml); }
  // A captured state applied back through its XML form, as a save file carries it.
  void RestoreGameScene(const SceneSaveState& saved) { LoadGameScene(saved.ToXml()); }

  static std::string DefinitionName(const std::string& scene_name, const std::string& object) {
    return scene_name + "_" + object;
  }
  static PuzzleStateDefinition* Definition(const std::string& scene_name,
                                           const std::string& object) {
    return engine::Resources::Load<PuzzleStateDefinition>(
        std::string(PuzzleStateDefinition::kResourceFolder) + "/" +
        DefinitionName(scene_name, object));
  }

  // Screen pixels of a world point.
  engine::Vector2 ScreenOf(const engine::Vector3& world) const {
    engine::Vector3 p = camera_->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // A finger down at a screen point and lifted a frame later; true when the input manager
  // took it as a touch (no interceptor dropped it).
  bool TouchReachesGame(engine::Vector2 at = {50, 50}) {
    Touches().TouchDown(0, at);
    Step();
    bool reached = input_manager_->TouchCount() > 0;
    Touches().TouchUp(0);
    Step();
    return reached;
  }

  // A finger down on the world point, held for a frame, and lifted in the next.
  void Tap(const engine::Vector3& world, int finger = 0) {
    Touches().TouchDown(finger, ScreenOf(world));
    Step();
    Touches().TouchUp(finger);
    Step();
  }

  // A playable sound: an event of one long clip in a bank of its own, registered with the
  // audio manager (made on first use).
  AudioEventReference MakeSound(const std::string& name) {
    if (audio_ == nullptr)
      audio_ = engine::GameObject::CreateIn(game_scene_, "Audio")->AddComponent<AudioManager>();
    clips_.push_back(std::make_unique<engine::AudioClip>(name, 10.0f));
    auto event = std::make_unique<AudioEventData_SelectRandom>();
    event->SetName(name);
    event->SetEntries({AudioClipEntry{engine::Ref<engine::AudioClip>(clips_.back().get())}});
    auto bank = std::make_unique<AudioBank>(name + "Bank");
    bank->SetEvents({engine::Ref<AudioEventData>(event.get())});
    bank->BuildEventMap();
    audio_->RegisterBank(bank.get());
    sound_assets_.push_back(std::move(event));
    sound_assets_.push_back(std::move(bank));
    return AudioEventReference(name + "Bank", name);
  }

  // One-shots of the sound playing now; those attached to a transform under it.
  int Plays(const AudioEventReference& sound, const engine::Transform* parent = nullptr) const {
    if (audio_ == nullptr) return 0;
    int n = 0;
    for (const OneShotRecord& shot : audio_->OneShots()) {
      const AudioEventSource* source = shot.source.Get();
      if (source == nullptr || !(source->Reference() == sound)) continue;
      if (parent == nullptr || source->GetTransform()->Parent() == parent) ++n;
    }
    return n;
  }

  // Plays of a plain clip on the pooled two-dimensional one-shot sources (each play of a long
  // clip takes a source of its own).
  static int ClipPlays(const engine::AudioClip& clip) {
    int n = 0;
    for (engine::AudioSource* source : GameUtils::Sources2D())
      if (source->Clip() == &clip && source->IsPlaying()) ++n;
    return n;
  }

  engine::Scene* game_scene_ = nullptr;
  engine::Camera* camera_ = nullptr;
  ControlManagerIOS* input_manager_ = nullptr;
  PuzzleStateRegistry* registry_ = nullptr;
  AudioManager* audio_ = nullptr;
  std::vector<std::unique_ptr<engine::AudioClip>> clips_;
  std::vector<std::unique_ptr<engine::Object>> sound_assets_;
};

}  // namespace cindral::testing
