/*
 * Carries the game scene from wake-up to play and on to the end of the level through one state
 * variable that LateUpdate steps. Awake creates the services that are absent and publishes the
 * controller, Start binds the camera, input and ambience, and Update handles the per-frame work of
 * running play. UpdateStartup then loads the slot, reads the saved area index and picks a start at
 * the hub, a resume at the hub or a resume inside the finale area. The first two end in StartGame
 * directly or after a wait for streaming, the third after the area entry has succeeded or been
 * given up. Lookup of named objects goes through a registry that registers itself here.
 */
#include "game/core/CindralController.h"

#include <span>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/CutsceneAnimationClip.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/io/SystemInfo.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/FadeManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneObjectRegistry.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/frontend/Localization.h"
#include "game/frontend/PauseManager.h"
#include "game/mechanisms/scene/PostEffectTransition.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/screen/LoadingScreen.h"

namespace cindral {

using engine::Log;
using engine::Str;

namespace {

// Names the controller that woke last. OnDestroy clears it only when it still names the one being
// destroyed.
engine::Ref<CindralController> g_cindral_controller;

// Devices whose model names none of these get the device prefab.
constexpr const char* kKnownDeviceModels[] = {"iPhone", "iPad", "iPod"};

// The editors count as desktop too, so the mouse shortcut for going back in Update works there as
// well.
bool IsDesktop(engine::RuntimePlatform platform) {
  using engine::RuntimePlatform;
  return platform == RuntimePlatform::kOSXEditor || platform == RuntimePlatform::kOSXPlayer ||
         platform == RuntimePlatform::kWindowsPlayer || platform == RuntimePlatform::kWindowsEditor;
}

// An empty path means the optional prefab is not configured and gives null silently; a path that
// fails to load gives null with a warning. Callers carry on in both cases.
engine::GameObject* InstantiateResource(const std::string& path, const char* what,
                                        const engine::Object* context) {
  if (path.empty()) return nullptr;
  auto* prefab = engine::Resources::Load<engine::GameObject>(path);
  if (prefab == nullptr) {
    Log::Warning(Str("The ", what, " prefab '", path, "' did not load; it is skipped"), context);
    return nullptr;
  }
  return engine::Instantiate(prefab);
}

// The mask of the named layers that exist; 0 when none does.
int NamedLayersMask(std::span<const char* const> names) {
  int mask = 0;
  for (const char* name : names) {
    int layer = engine::LayerMask::NameToLayer(name);
    // A negative layer is an unknown name and must be skipped, as shifting by a negative count is
    // undefined. Layers 0 and 9 give 1 | 512 = 513.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace

// Wrapping the name in string_view compares the characters; two bare const char* would compare
// addresses.
static_assert(std::string_view(CindralController::kExamineLayerName) ==
                  InventoryItemInstance::kShownLayerName,
              "examine picks look where an examined item is shown");

CindralController* CindralController::Instance() { return g_cindral_controller.Get(); }

// ---- lifecycle ----

void CindralController::Awake() {
  LevelSceneInfo* own_area = OwnAreaData();
  // Only a mask left at 0 is filled in, so a mask set in the scene data wins.
  if (pick_mask_ == 0) pick_mask_ = NamedLayersMask(kPickLayerNames);
  if (examine_pick_mask_ == 0) examine_pick_mask_ = NamedLayersMask({&kExamineLayerName, 1});

  // The pause screen and the paused time scale need the manager from the first frame.
  PauseManager::EnsureInstance();
  // Update and IsDirectStart read this flag to tell a scene started on its own from one reached
  // through a loader. It stays false when there is neither a loader nor a prefab, and start-up
  // then goes on without loading a slot.
  created_scene_loader_ = false;
  if (SceneLoader::Instance() == nullptr) {
    engine::GameObject* prefab = own_area != nullptr ? own_area->SceneLoaderPrefab() : nullptr;
    if (prefab != nullptr) {
      // The game scene was started on its own: the loader it would have come through is made.
      engine::Instantiate(prefab);
      created_scene_loader_ = true;
    }
  }
  if (ObjectSyncBlackboard::Instance() == nullptr)
    GetGameObject()->AddComponent<ObjectSyncBlackboard>();

  // Waking again as the registered instance is no replacement, so only a different live controller
  // is reported.
  if (g_cindral_controller && g_cindral_controller.Get() != this)
    Log::Warning("A second game controller woke; it replaces the first", this);
  g_cindral_controller = this;
  // Level graphs find their named objects through the controller's registry.
  engine::ScriptGraph::SetDefaultNameLookup(&CindralController::FindNamedObject);

  if (CrossSceneEventManager::Instance() == nullptr)
    GetGameObject()->AddComponent<CrossSceneEventManager>();

  AddInputBackend();

  if (!fallback_prefab_path_.empty() && engine::FindObjectsOfType<CameraController>(true).empty())
    InstantiateResource(fallback_prefab_path_, "fallback", this);

  VisibilityController::RegisterKey(typeid(CindralController), false);
  state_ = kChooseStart;
}

// A manager already on this object is kept. Otherwise iOS and Android get the touch back-end and
// every other platform, editors included, the PC one.
void CindralController::AddInputBackend() {
  ControlManagerBase* manager = GetComponent<ControlManagerBase>();
  if (manager == nullptr) {
    engine::RuntimePlatform platform = engine::Application::Platform();
    if (platform == engine::RuntimePlatform::kIPhonePlayer ||
        platform == engine::RuntimePlatform::kAndroid) {
      manager = GetGameObject()->AddComponent<ControlManagerIOS>();
    } else {
      manager = GetGameObject()->AddComponent<ControlManagerPC>();
    }
  }
  input_manager_ = manager;
  manager->CreatePositionFilters(2);
  TouchInterface* receiver = GetComponent<TouchInterface>();
  if (receiver == nullptr) receiver = GetGameObject()->AddComponent<TouchInterface>();
  own_touch_receiver_ = receiver;
  // Mask 0: the manager's ray hits nothing, so every new finger lands on our own receiver.
  manager->SetLayerMask(0);
}

void CindralController::Start() {
  // A scene that brings its own input manager keeps it; ours would deliver every finger twice.
  ControlManagerBase* ours = input_manager_.Get();
  ControlManagerBase* current = ControlManagerBase::Instance();
  // Awake has already added our manager, so a different current instance can only come from
  // elsewhere. Ours is disabled rather than removed, and input_manager_ is switched before the
  // touch filter is installed below, so the filter lands on the manager in use.
  if (ours != nullptr && current != nullptr && current != ours) {
    ours->SetEnabled(false);
    input_manager_ = current;
    Log::Info("The scene has its own input manager; the controller uses it", this);
  }

  // The driver becomes active without a face; the area's first face, if there is one, follows
  // through SetCurrentFace.
  if (CameraController* driver = GetCameraController()) SetActiveCamera(driver, nullptr);
  if (LevelSceneInfo* own_area = OwnAreaData()) {
    if (Face* first = own_area->FirstFace()) SetCurrentFace(first->GetGameObject());
  }

  if (ControlManagerBase* manager = input_manager_.Get()) {
    // The manager may belong to the scene and outlive this controller, so the filter holds a Ref
    // and looks it up for each touch. Once the controller is gone it answers false and no touch is
    // dropped.
    engine::Ref<CindralController> self(this);
    manager->SetTouchFilter([self](const TouchRecord& touch) {
      CindralController* controller = self.Get();
      return controller != nullptr && controller->IsTouchOverUI(touch);
    });
  }

  Log::Info(Str("Language: ", Localization::CurrentLanguage()), this);
  FadeManager::EnsureInstance();
  // A configured prefab comes first; without one, a manager that already exists is used as it is.
  // UseRequests is called in both cases, and having neither is allowed.
  if (ambience_prefab_.Get() != nullptr) {
    AmbientAudioManager::EnsureInstance(ambience_prefab_.Get());
  } else if (AmbientAudioManager::Instance() == nullptr) {
    Log::Info("No ambience prefab: the scene runs without ambience", this);
  }
  if (AmbientAudioManager* ambience = AmbientAudioManager::Instance()) ambience->UseRequests();

  if (!device_prefab_path_.empty()) {
    std::string model = engine::SystemInfo::DeviceModel();
    bool known = false;
    // The test is for a substring: "iPad8,1" contains "iPad", so it is known and no prefab is
    // made. A desktop model matches none of the names and does get the prefab.
    for (const char* text : kKnownDeviceModels) known = known || engine::Contains(model, text);
    if (!known) InstantiateResource(device_prefab_path_, "device", this);
  }

  CollectMainLights();
  // The event is static and outlives the scene object, so OnDestroy has to remove this same object
  // and method pair.
  engine::CutsceneAnimationClip::Played().Add(this, &CindralController::OnAnimationClipPlayed);
}

void CindralController::OnDestroy() {
  engine::CutsceneAnimationClip::Played().Remove(this, &CindralController::OnAnimationClipPlayed);
  // When a second controller has taken over, the first must leave the shared reference and the
  // graphs' name lookup alone, or it would cut off the live one.
  if (g_cindral_controller.Get() == this) {
    g_cindral_controller.Reset();
    engine::ScriptGraph::SetDefaultNameLookup(nullptr);
  }
}

void CindralController::Update() {
  // Written again on every paused frame, so a time scale that something else raised in between
  // does not last. Nothing in this method restores the scale.
  if (PauseManager* pause = PauseManager::Instance(); pause != nullptr && pause->IsPaused())
    engine::Time::SetTimeScale(0.0f);
  if (state_ == kRunning) {
    if (SaveSlotManager* slots = SaveSlotManager::Instance())
      slots->AddPlayTime(engine::Time::DeltaTime());
    if (IsDesktop(engine::Application::Platform()) && !IsInputBlocked() &&
        engine::Input::GetMouseButtonDown(1)) {
      CameraController* driver = active_camera_controller_.Get();
      // A click during a camera move within the face is dropped, not queued. Without an active
      // driver there is no move to wait for, so Back runs.
      if (driver == nullptr || !driver->IsMovingWithinFace()) Back();
    }
    FadeExamineLoop();
  }
  // Before this frame's late update, so the slot is not loaded for a direct start.
  if (state_ == kChooseStart && created_scene_loader_) {
    // Repeats each frame while the start waits for its sub-level manager, so the flag is already
    // set when PrepareGameStart finally runs.
    if (SceneLoader* loader = SceneLoader::Instance()) loader->SetDirectStart(true);
  }
}

void CindralController::LateUpdate() { UpdateStartup(); }

// Takes at most one step of the state machine per late update. Every path through kChooseStart
// that gets past the wait leaves that state, so the slot is prepared only once per start.
void CindralController::UpdateStartup() {
  switch (state_) {
    case kChooseStart: {
      // The area list decides where the game starts: without it the start waits.
      if (SubLevels() == nullptr) {
        // This branch runs every frame during the wait; the flag keeps the message to a single
        // line in the log.
        if (!warned_no_sub_levels_) {
          warned_no_sub_levels_ = true;
          Log::Info("The game waits for its sub-level manager before it starts", this);
        }
        return;
      }
      // Drops a registry registered before this point. Until one registers again, FindNamedObject
      // falls back to GameObject::Find.
      object_registry_.Reset();
      if (SceneLoader* loader = SceneLoader::Instance()) {
        // Must come before LevelIndex is read below, because the slot is loaded in this call.
        loader->PrepareGameStart();
      } else {
        Log::Warning("The game starts without a scene loader: no slot is loaded", this);
      }
      if (PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance()) registry->SetReady();
      SaveSlotManager* slots = SaveSlotManager::Instance();
      // -1 means that no area was saved, which leads to a start at the hub. A missing slot manager
      // is treated the same way.
      int level = slots != nullptr ? slots->LevelIndex() : -1;
      SubLevelManager* areas = SubLevels();
      std::string name = areas != nullptr ? areas->GetSceneName(level) : std::string();
      // A saved index can point past the current area list. If 7 is stored and GetSceneName(7) is
      // empty, level becomes -1 and the hub branch below takes over.
      if (level != -1 && name.empty()) {
        Log::Warning(
            Str("The saved area index ", level, " names no area; the game starts at ", "the hub"),
            this);
        level = -1;
      }
      if (level == -1) {
        if (areas != nullptr) {
          // The first loadable area is only requested, without priority. StartGame follows at once
          // and does not wait for it.
          std::vector<std::string> loadable = areas->GetLoadableSceneNames();
          if (!loadable.empty()) RequestSubLevelPreload(loadable.front(), false);
        }
        Log::Info("Starting at the hub", this);
        StartGame();
        return;
      }
      // Kept in a member because kResumeAtHub needs it in a later frame to find the area's exit
      // face.
      resume_index_ = level;
      // Only the finale area is resumed from inside. A save in any other area puts the player at
      // the hub, at that area's exit face.
      if (name == finale_area_name_) {
        Log::Info(Str("Resuming inside ", name), this);
        // kResumeInFinale reads "no current and no pending area" as an abandoned entry, so this
        // call has to leave one of the two indices set by the next late update.
        EnterSubLevelBlack(name, 0.5f);
        state_ = kResumeInFinale;
      } else {
        Log::Info(Str("Resuming at the hub by ", name), this);
        RequestSubLevelPreload(name, false);
        state_ = kResumeAtHub;
      }
      return;
    }
    case kResumeAtHub: {
      SubLevelManager* areas = SubLevels();
      // Holds the start back while the requested area is still streaming. Without a manager there
      // is nothing to wait for, and the game starts with the face it already has.
      if (areas != nullptr && areas->IsCacheBusy()) return;
      StartGame();
      if (Face* exit = areas != nullptr ? areas->GetExitFace(resume_index_) : nullptr)
        SetCurrentFace(exit->GetGameObject());
      // The player stands at the hub, as after the leave the save was made in: a later save
      // must not name the area, or the game would go on from another place than it was left.
      if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->SetLevelIndex(-1);
      return;
    }
    case kResumeInFinale:
      // With area 4 as the finale: current -1 and pending 4 keeps waiting, current 4 starts the
      // game, and both at -1 means the entry failed.
      if (current_area_index_ != -1) {
        StartGame();
      } else if (pending_area_index_ == -1) {
        // The entry was abandoned: the game goes on at the hub rather than waiting for ever.
        Log::Error("The finale area could not be entered; the game starts at the hub", this);
        StartGame();
      }
      return;
    case kRunning:
      // Save requests are handled here only while the game runs, after the frame's Update, so
      // requests made during start-up wait until kRunning.
      if (SaveManager* saves = SaveManager::Instance()) saves->ProcessRequests();
      ShowCloudConflictPrompt();
      return;
    case kLevelComplete:
      if (!level_complete_begun_) BeginLevelComplete();
      // The request may arrive at any time but is acted on only in this state. It is cleared only
      // after a loader has finished the game, so without a loader it is tried again next frame.
      if (level_exit_requested_) {
        if (SceneLoader* loader = SceneLoader::Instance()) {
          loader->FinishGame();
          level_exit_requested_ = false;
        }
      }
      return;
    default:
      return;
  }
}

void CindralController::StartGame() {
  if (SceneLoader* loader = SceneLoader::Instance()) loader->ClearAssetCache();
  SubLevelManager::SetStreamingPriority(true);
  LoadingScreen* screen = LoadingScreen::Instance();
  // Only a screen that is fully up is hidden; one already hidden or still on its way in is left
  // alone.
  if (screen != nullptr && !screen->IsHidden() && !screen->IsShowing()) {
    FadeManager* fade = FadeManager::Instance();
    // Clears the fade in zero seconds while the loading screen still covers the picture, so hiding
    // the screen reveals the scene and not the fade colour.
    if (fade != nullptr && !fade->IsClear()) fade->FadeIn(0.0f);
    screen->Hide(nullptr);
  }
  Log::Info("Game started", this);
  // Listeners run before the state changes, so State() still gives the start-up state inside a
  // GameStarted handler.
  GameStarted.Invoke(this, engine::EventArgs{});
  state_ = kRunning;
}

// Changes only the state and the flag. The best time, the prefab and the input block follow in
// BeginLevelComplete at the next late update.
void CindralController::LevelComplete() {
  state_ = kLevelComplete;
  level_complete_begun_ = false;
}

void CindralController::BeginLevelComplete() {
  level_complete_begun_ = true;
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->UpdateBestTime();
  InstantiateResource(level_complete_prefab_path_, "level-complete", this);
  // Input stays blocked on the level-complete screen.
  ++input_block_count_;
  Log::Info("Level complete", this);
}

// Already true after Awake when the loader was made here, before Update has passed the flag on to
// the loader.
bool CindralController::IsDirectStart() const {
  if (created_scene_loader_) return true;
  SceneLoader* loader = SceneLoader::Instance();
  return loader != nullptr && loader->DirectStart();
}

LevelSceneInfo* CindralController::OwnAreaData() const { return GetComponent<LevelSceneInfo>(); }

SubLevelManager* CindralController::SubLevels() const {
  // A manager on the controller's own object takes precedence over the global instance.
  if (SubLevelManager* own = GetComponent<SubLevelManager>()) return own;
  return SubLevelManager::Instance();
}

void CindralController::ReportMissingComponent(std::type_index type,
                                               const engine::Component* component) {
  const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(type);
  // A type missing from the registry falls back to type_index::name(), whose text depends on the
  // compiler and may be hard to read.
  std::string name = info != nullptr ? info->Name() : type.name();
  if (component == nullptr) {
    Log::Error(Str("A ", name, " was required of no object"));
    return;
  }
  Log::Error(Str("The object '", component->GetGameObject()->Name(), "' has no ", name,
                 ", which it requires"),
             component->GetGameObject());
}

// ---- named objects ----

engine::GameObject* CindralController::FindNamedObject(const std::string& name) {
  CindralController* controller = Instance();
  if (controller != nullptr) {
    // A registered registry has the last word: when it finds nothing, its null is returned and
    // GameObject::Find is not tried.
    if (SceneObjectRegistry* registry = controller->ObjectRegistry()) return registry->Find(name);
  }
  return engine::GameObject::Find(name);
}

void CindralController::RegisterObjectRegistry(SceneObjectRegistry* registry) {
  object_registry_ = registry;
}

void CindralController::UnregisterObjectRegistry(SceneObjectRegistry* registry) {
  // If a new registry registers before the old one leaves, the old one's call finds a different
  // pointer and the new registration survives.
  if (object_registry_.Get() == registry) object_registry_.Reset();
}

SceneObjectRegistry* CindralController::ObjectRegistry() const { return object_registry_.Get(); }

void CindralController::RegisterType(engine::TypeBuilder<CindralController>& t) {
  VisibilityController::RegisterKey(typeid(CindralController), false);
  // The quoted names are independent of the C++ members, so renaming a member does not change the
  // name it is registered under. The cloud answer uses the shared constant, which keeps the
  // registered message and its users on one spelling.
  t.Base<engine::Behaviour>()
      .ExecutionOrder(-100)
      .Field("PickMask", &CindralController::pick_mask_)
      .Field("ExaminePickMask", &CindralController::examine_pick_mask_)
      .Field("AllowCameraDrag", &CindralController::allow_camera_drag_)
      .Field("CameraRig", &CindralController::camera_rig_)
      .Field("LightingEffect", &CindralController::lighting_effect_)
      .Field("BackSound", &CindralController::back_sound_)
      .Field("AmbiencePrefab", &CindralController::ambience_prefab_)
      .Field("AreaFadeInTime", &CindralController::area_fade_in_time_)
      .Field("ExamineItemPosition", &CindralController::examine_item_position_)
      .Field("FinaleAreaName", &CindralController::finale_area_name_)
      .Field("LevelCompletePrefabPath", &CindralController::level_complete_prefab_path_)
      .Field("FallbackPrefabPath", &CindralController::fallback_prefab_path_)
      .Field("DevicePrefabPath", &CindralController::device_prefab_path_)
      .Field("AreaHiddenObjects", &CindralController::area_hidden_objects_)
      .Field("AreaMarker", &CindralController::area_marker_)
      .Field("AreaTransitionEffect", &CindralController::area_transition_effect_)
      .Message("OnTouchStart", &CindralController::OnTouchStart)
      .Message("OnTouchMove", &CindralController::OnTouchMove)
      .Message("OnTouchEnd", &CindralController::OnTouchEnd)
      .Message(kCloudAnswerMethod, &CindralController::OnCloudConflictAnswer);
}

}  // namespace cindral
