#include "game/core/CindralController.h"

#include <span>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneAnimationClip.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/io/SystemInfo.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/AudioManager.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/CameraAngleVisibility.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/Face.h"
#include "game/camera/FaceLink.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/FadeManager.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneObjectRegistry.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/mechanisms/scene/AreaCompleteScreen.h"
#include "game/mechanisms/scene/PostEffectTransition.h"
#include "game/frontend/Localization.h"
#include "game/frontend/PauseManager.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/PostFXStackMirror.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/save/AnimationSaver.h"
#include "game/save/CloudPluginBridge.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/animation/AnimationClipAudio.h"
#include "game/scenefx/views/CameraTextureToggle.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"
#include "game/scenefx/screen/LoadingScreen.h"

namespace cindral {

using engine::Log;
using engine::Str;

namespace {

engine::Ref<CindralController> g_instance;

// Devices whose model names none of these get the device prefab.
constexpr const char* kKnownDeviceModels[] = {"iPhone", "iPad", "iPod"};

const std::string& ControllerKey() { return VisibilityController::GetKey<CindralController>(); }

bool IsDesktop(engine::RuntimePlatform platform) {
  using engine::RuntimePlatform;
  return platform == RuntimePlatform::kOSXEditor || platform == RuntimePlatform::kOSXPlayer ||
         platform == RuntimePlatform::kWindowsPlayer || platform == RuntimePlatform::kWindowsEditor;
}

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
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

std::string QuotedNames(std::span<const char* const> names) {
  std::string text;
  for (const char* name : names) text += Str(text.empty() ? "" : ", ", "'", name, "'");
  return text;
}

}  // namespace

static_assert(std::string_view(CindralController::kExamineLayerName) ==
                  InventoryItemInstance::kShownLayerName,
              "examine picks look where an examined item is shown");

CindralController* CindralController::Instance() { return g_instance.Get(); }

// ---- lifecycle ----

void CindralController::Awake() {
  LevelSceneInfo* own_area = OwnAreaData();
  if (pick_mask_ == 0) pick_mask_ = NamedLayersMask(kPickLayerNames);
  if (examine_pick_mask_ == 0) examine_pick_mask_ = NamedLayersMask({&kExamineLayerName, 1});

  // The pause screen and the paused time scale need the manager from the first frame.
  PauseManager::EnsureInstance();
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

  if (g_instance && g_instance.Get() != this)
    Log::Warning("A second game controller woke; it replaces the first", this);
  g_instance = this;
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
  if (ours != nullptr && current != nullptr && current != ours) {
    ours->SetEnabled(false);
    input_manager_ = current;
    Log::Info("The scene has its own input manager; the controller uses it", this);
  }

  if (CameraController* driver = GetCameraController()) SetActiveCamera(driver, nullptr);
  if (LevelSceneInfo* own_area = OwnAreaData()) {
    if (Face* first = own_area->FirstFace()) SetCurrentFace(first->GetGameObject());
  }

  if (ControlManagerBase* manager = input_manager_.Get()) {
    engine::Ref<CindralController> self(this);
    manager->SetTouchFilter([self](const TouchRecord& touch) {
      CindralController* controller = self.Get();
      return controller != nullptr && controller->IsTouchOverUI(touch);
    });
  }

  Log::Info(Str("Language: ", Localization::CurrentLanguage()), this);
  FadeManager::EnsureInstance();
  if (ambience_prefab_.Get() != nullptr) {
    AmbientAudioManager::EnsureInstance(ambience_prefab_.Get());
  } else if (AmbientAudioManager::Instance() == nullptr) {
    Log::Info("No ambience prefab: the scene runs without ambience", this);
  }
  if (AmbientAudioManager* ambience = AmbientAudioManager::Instance()) ambience->UseRequests();

  if (!device_prefab_path_.empty()) {
    std::string model = engine::SystemInfo::DeviceModel();
    bool known = false;
    for (const char* text : kKnownDeviceModels) known = known || engine::Contains(model, text);
    if (!known) InstantiateResource(device_prefab_path_, "device", this);
  }

  CollectMainLights();
  engine::CutsceneAnimationClip::Played().Add(this, &CindralController::OnAnimationClipPlayed);
}

void CindralController::OnDestroy() {
  engine::CutsceneAnimationClip::Played().Remove(this, &CindralController::OnAnimationClipPlayed);
  if (g_instance.Get() == this) {
    g_instance.Reset();
    engine::ScriptGraph::SetDefaultNameLookup(nullptr);
  }
}

void CindralController::CollectMainLights() {
  main_lights_.clear();
  main_light_states_.clear();
  engine::GameObject* marker = area_marker_.Get();
  int marker_bit = marker != nullptr ? 1 << marker->Layer() : 0;
  engine::Scene* own = GetGameObject()->GetScene();
  for (engine::Light* light : engine::FindObjectsOfType<engine::Light>(true)) {
    // The marker's own light and lights of other scenes are not the hub's.
    if (marker != nullptr && light->CullingMask() == marker_bit) continue;
    if (light->GetGameObject()->GetScene() != own) continue;
    main_lights_.push_back(light);
    main_light_states_.push_back(light->GetGameObject()->ActiveSelf());
  }
}

void CindralController::OnAnimationClipPlayed(engine::Object*,
                                              const engine::AnimationClipPlayedArgs& args) {
  // The clip's saver and sound companions answer these messages on the actor's object.
  if (args.target == nullptr) return;
  engine::GameObject* object = args.target->GetGameObject();
  // Called directly rather than by message so that a reversed clip is recorded backwards.
  if (args.record) {
    if (auto* saver = object->GetComponent<AnimationSaver>())
      saver->RecordClipShort(args.clip, args.forward, saver->WrapModeOf(args.clip));
  }
  // Directly too, so that a clip run backwards sounds its reversed variant.
  if (args.sound) {
    for (AnimationClipAudio* audio : object->GetComponents<AnimationClipAudio>())
      audio->PlayForClip(args.clip, !args.forward);
  }
}

void CindralController::Update() {
  if (PauseManager* pause = PauseManager::Instance(); pause != nullptr && pause->IsPaused())
    engine::Time::SetTimeScale(0.0f);
  if (state_ == kRunning) {
    if (SaveSlotManager* slots = SaveSlotManager::Instance())
      slots->AddPlayTime(engine::Time::DeltaTime());
    if (IsDesktop(engine::Application::Platform()) && !IsInputBlocked() &&
        engine::Input::GetMouseButtonDown(1)) {
      CameraController* driver = active_camera_controller_.Get();
      if (driver == nullptr || !driver->IsMovingWithinFace()) Back();
    }
    FadeExamineLoop();
  }
  // Before this frame's late update, so the slot is not loaded for a direct start.
  if (state_ == kChooseStart && created_scene_loader_) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->SetDirectStart(true);
  }
}

void CindralController::LateUpdate() { UpdateStartup(); }

void CindralController::UpdateStartup() {
  switch (state_) {
    case kChooseStart: {
      // The area list decides where the game starts: without it the start waits.
      if (SubLevels() == nullptr) {
        if (!warned_no_sub_levels_) {
          warned_no_sub_levels_ = true;
          Log::Info("The game waits for its sub-level manager before it starts", this);
        }
        return;
      }
      object_registry_.Reset();
      if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->PrepareGameStart();
      } else {
        Log::Warning("The game starts without a scene loader: no slot is loaded", this);
      }
      if (PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance()) registry->SetReady();
      SaveSlotManager* slots = SaveSlotManager::Instance();
      int level = slots != nullptr ? slots->LevelIndex() : -1;
      SubLevelManager* areas = SubLevels();
      std::string name = areas != nullptr ? areas->GetSceneName(level) : std::string();
      if (level != -1 && name.empty()) {
        Log::Warning(
            Str("The saved area index ", level, " names no area; the game starts at ", "the hub"),
            this);
        level = -1;
      }
      if (level == -1) {
        if (areas != nullptr) {
          std::vector<std::string> loadable = areas->GetLoadableSceneNames();
          if (!loadable.empty()) RequestSubLevelPreload(loadable.front(), false);
        }
        Log::Info("Starting at the hub", this);
        StartGame();
        return;
      }
      resume_index_ = level;
      if (name == finale_area_name_) {
        Log::Info(Str("Resuming inside ", name), this);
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
      if (areas != nullptr && areas->IsCacheBusy()) return;
      StartGame();
      if (Face* exit = areas != nullptr ? areas->GetExitFace(resume_index_) : nullptr)
        SetCurrentFace(exit->GetGameObject());
      return;
    }
    case kResumeInFinale:
      if (current_area_index_ != -1) {
        StartGame();
      } else if (pending_area_index_ == -1) {
        // The entry was abandoned: the game goes on at the hub rather than waiting for ever.
        Log::Error("The finale area could not be entered; the game starts at the hub", this);
        StartGame();
      }
      return;
    case kRunning:
      if (SaveManager* saves = SaveManager::Instance()) saves->ProcessRequests();
      ShowCloudConflictPrompt();
      return;
    case kLevelComplete:
      if (!level_complete_begun_) BeginLevelComplete();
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
  if (screen != nullptr && !screen->IsHidden() && !screen->IsShowing()) {
    FadeManager* fade = FadeManager::Instance();
    if (fade != nullptr && !fade->IsClear()) fade->FadeIn(0.0f);
    screen->Hide(nullptr);
  }
  Log::Info("Game started", this);
  GameStarted.Invoke(this, engine::EventArgs{});
  state_ = kRunning;
}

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

bool CindralController::IsDirectStart() const {
  if (created_scene_loader_) return true;
  SceneLoader* loader = SceneLoader::Instance();
  return loader != nullptr && loader->DirectStart();
}

void CindralController::SetHudVisible(bool visible) {
  if (HudRoot* hud = HudRoot::Instance()) hud->PlayPanelAnimation(visible, true);
}

void CindralController::ShowHud() { SetHudVisible(true); }

void CindralController::HideInventoryBar() {
  if (HudRoot* hud = HudRoot::Instance()) hud->HideInventoryBar();
}

void CindralController::ShowInventoryBar() {
  if (HudRoot* hud = HudRoot::Instance()) hud->ShowInventoryBar();
}

void CindralController::FadeHudOut() {
  if (HudRoot* hud = HudRoot::Instance()) hud->FadeHud(false);
}

void CindralController::FadeHudIn() {
  if (HudRoot* hud = HudRoot::Instance()) hud->FadeHud(true);
}

bool CindralController::IsSaveBusy() {
  SaveManager* saves = SaveManager::Instance();
  return saves != nullptr && saves->IsBusy();
}

LevelSceneInfo* CindralController::OwnAreaData() const { return GetComponent<LevelSceneInfo>(); }

FadeAnimationEventSource* CindralController::LightingEffect() const {
  if (FadeAnimationEventSource* set = lighting_effect_.Get()) return set;
  return GetComponent<FadeAnimationEventSource>();
}

void CindralController::SetLightingEffect(FadeAnimationEventSource* source) {
  lighting_effect_ = source;
}

SubLevelManager* CindralController::SubLevels() const {
  if (SubLevelManager* own = GetComponent<SubLevelManager>()) return own;
  return SubLevelManager::Instance();
}

// ---- input blocking ----

void CindralController::BlockInput() { ++input_block_count_; }

void CindralController::UnblockInput() {
  if (input_block_count_ > 0) --input_block_count_;
}

// ---- touch routing ----

ControlManagerBase* CindralController::InputManager() const { return input_manager_.Get(); }

int CindralController::CurrentPickMask() const {
  int mask = is_examining_item_ ? examine_pick_mask_ : pick_mask_;
  // A mask of no layers picks nothing; said once, when a pick first meets it.
  bool& reported = is_examining_item_ ? reported_empty_examine_mask_ : reported_empty_pick_mask_;
  if (mask == 0 && !reported) {
    reported = true;
    std::string names = is_examining_item_ ? QuotedNames({&kExamineLayerName, 1})
                                           : QuotedNames(kPickLayerNames);
    Log::Warning(Str("Picks hit nothing: none of the layers ", names, " exists or is chosen"),
                 this);
  }
  return mask;
}

void CindralController::ReportMissingComponent(std::type_index type,
                                               const engine::Component* component) {
  const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(type);
  std::string name = info != nullptr ? info->Name() : type.name();
  if (component == nullptr) {
    Log::Error(Str("A ", name, " was required of no object"));
    return;
  }
  Log::Error(Str("The object '", component->GetGameObject()->Name(), "' has no ", name,
                 ", which it requires"),
             component->GetGameObject());
}

bool CindralController::RayThrough(const engine::Camera* camera, const engine::Vector3& point,
                                   engine::Ray& ray) {
  if (camera == nullptr) camera = engine::Camera::Main();
  if (camera == nullptr) return false;
  ray = camera->ScreenPointToRay(point);
  return true;
}

bool CindralController::IsTouchOverUI(const TouchRecord& touch) {
  if (!hud_raycaster_) {
    if (!warned_no_hud_raycaster_) {
      warned_no_hud_raycaster_ = true;
      Log::Warning("No HUD raycaster: touches are not tested against the interface", this);
    }
    return false;
  }
  return hud_raycaster_(touch.RawPosition());
}

std::shared_ptr<TouchRecord> CindralController::HeldTouch(const TouchRecord& touch) const {
  TouchInterface* own = own_touch_receiver_.Get();
  if (own == nullptr) return nullptr;
  for (int i = 0; i < own->TouchCount(); ++i) {
    std::shared_ptr<TouchRecord> held = own->GetTouch(i);
    if (held.get() == &touch) return held;
  }
  return nullptr;
}

bool CindralController::KeepsMultiTouch(const TouchRecord& touch, const engine::Camera* camera,
                                        int mode) const {
  Vector2 start = touch.StartPixelPosition();
  PuzzleItem* item =
      PickUnderScreenPoint<PuzzleItem>(mode, camera, engine::Vector3(start.x, start.y, 0.0f));
  Face* face = CurrentFace();
  return item != nullptr && face != nullptr && face->Contains(item->GetGameObject()) &&
         item->IsActive() && item->GetComponent<TouchInterface>() != nullptr &&
         item->AllowMultiTouch();
}

void CindralController::OnTouchStart(TouchRecord& touch) {
  std::shared_ptr<TouchRecord> held = HeldTouch(touch);
  TouchInterface* own = own_touch_receiver_.Get();
  // A touch while the leave-area question shows answers it: stay.
  HudRoot* hud = HudRoot::Instance();
  WorldSpaceUiPanel* panel = hud != nullptr ? hud->CurrentPanel() : nullptr;
  if (panel != nullptr && panel->IsShowing()) {
    panel->Close();
    if (held && own != nullptr) own->CancelTouch(held);
  }
  if (input_block_count_ > 0 && held && own != nullptr) own->CancelTouch(held);
  if (!touch.MultiTouch()) return;
  if (KeepsMultiTouch(touch, touch.Camera(), kPickFurtherFinger)) return;
  ControlManagerBase* manager = input_manager_.Get();
  TouchInterface* camera_receiver = camera_touch_receiver_.Get();
  if (manager == nullptr || camera_receiver == nullptr) {
    Log::Error("A second finger with no camera receiver to hand the touches to", this);
    return;
  }
  handing_over_to_camera_ = true;
  manager->HandOverAllTouches(camera_receiver);
  handing_over_to_camera_ = false;
}

void CindralController::OnTouchMove(TouchRecord& touch) {
  if (input_block_count_ > 0) return;
  TouchInterface* own = own_touch_receiver_.Get();
  if (own == nullptr) return;
  if (own->TouchCount() == 2) {
    std::shared_ptr<TouchRecord> a = own->GetTouch(0);
    std::shared_ptr<TouchRecord> b = own->GetTouch(1);
    if (a && b && a->Age() < kClaimAge && b->Age() < kClaimAge) {
      bool keep = KeepsMultiTouch(*a, touch.Camera(), kPickFreshPair) ||
                  KeepsMultiTouch(*b, touch.Camera(), kPickFreshPair);
      if (!keep) {
        if (TouchInterface* camera_receiver = camera_touch_receiver_.Get()) {
          own->HandOverAllTouches(camera_receiver);
          return;
        }
      }
    }
  }
  if (touch.Age() > kClaimAge) {
    if (std::shared_ptr<TouchRecord> held = HeldTouch(touch)) ClaimTouch(held);
  }
}

void CindralController::OnTouchEnd(TouchRecord& touch) {
  // During a hand-over the end comes from the hand-over itself.
  if (handing_over_to_camera_) return;
  std::shared_ptr<TouchRecord> held = HeldTouch(touch);
  if (held) ClaimTouch(held);
  std::erase_if(locked_claims_, [&touch](const LockedClaim& claim) {
    std::shared_ptr<TouchRecord> claimed = claim.touch.lock();
    return claimed == nullptr || claimed.get() == &touch;
  });
}

bool CindralController::FirstLockedClaim(const std::shared_ptr<TouchRecord>& touch,
                                         PuzzleItem* item) {
  std::erase_if(locked_claims_, [](const LockedClaim& claim) { return claim.touch.expired(); });
  for (const LockedClaim& claim : locked_claims_) {
    if (claim.touch.lock() == touch && claim.item.Get() == item) return false;
  }
  locked_claims_.push_back(LockedClaim{touch, engine::Ref<PuzzleItem>(item)});
  return true;
}

void CindralController::ClaimTouch(const std::shared_ptr<TouchRecord>& touch) {
  if (!touch) return;
  TouchInterface* own = own_touch_receiver_.Get();
  if (own == nullptr) return;
  CameraController* driver = GetCameraController();
  bool finished = driver != nullptr && driver->TryFinishMove();
  // While the camera moves to a face nothing gets the touch; the claim is tried again.
  InventoryManager* inventory = InventoryManager::Instance();
  bool examining = inventory != nullptr ? inventory->IsExamining() : is_examining_item_;
  if (driver != nullptr && !driver->IsIdle() && !examining) return;
  if (!finished) {
    Vector2 start = touch->StartPixelPosition();
    PuzzleItem* item = PickUnderScreenPoint<PuzzleItem>(kPickClaim, touch->Camera(),
                                                        engine::Vector3(start.x, start.y, 0.0f));
    Face* face = CurrentFace();
    if (item != nullptr && face != nullptr && face->Contains(item->GetGameObject())) {
      TouchInterface* receiver = item->GetComponent<TouchInterface>();
      if (item->IsActive() && receiver != nullptr) {
        own->HandOverTouch(touch, receiver);
      } else if (FirstLockedClaim(touch, item)) {
        item->RaiseLockedTouch();
      }
      return;
    }
  }
  if (!allow_camera_drag_) return;
  TouchInterface* camera_receiver = camera_touch_receiver_.Get();
  if (camera_receiver == nullptr) {
    Log::Error("An unclaimed touch with no camera receiver to take it", this);
    return;
  }
  own->HandOverTouch(touch, camera_receiver);
}

// ---- faces and cameras ----

Face* CindralController::CurrentFace() const { return current_face_.Get(); }

engine::GameObject* CindralController::CurrentFaceObject() const {
  Face* face = current_face_.Get();
  return face != nullptr ? face->GetGameObject() : nullptr;
}

void CindralController::SetCurrentFaceValue(Face* face) { current_face_ = face; }

CameraController* CindralController::GetCameraController() const {
  engine::Transform* rig = camera_rig_.Get();
  return rig != nullptr ? rig->GetGameObject()->GetComponent<CameraController>() : nullptr;
}

engine::Camera* CindralController::MainCamera() const {
  engine::Transform* rig = camera_rig_.Get();
  return rig != nullptr ? rig->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
}

void CindralController::SetFace(Face* face) {
  current_face_ = face;
  if (!is_examining_item_) return_face_ = face;
  if (face != nullptr) Log::Info(Str("Face: ", face->GetGameObject()->Name()), this);
  FaceChanged.Invoke(this, FaceEventArgs{face});
}

void CindralController::AdoptCurrentFace(Face* face) {
  current_face_ = face;
  FaceChanged.Invoke(this, FaceEventArgs{face});
}

void CindralController::SetActiveCamera(CameraController* driver, Face* face) {
  if (CameraController* old = active_camera_controller_.Get()) {
    old->Pinched.Remove(this, &CindralController::OnPinch);
    old->DoubleTapped.Remove(this, &CindralController::OnDoubleTap);
    old->SetActive(false);
  }
  active_camera_controller_ = driver;
  camera_touch_receiver_.Reset();
  if (driver != nullptr) {
    driver->SetActive(true);
    driver->Pinched.Add(this, &CindralController::OnPinch);
    driver->DoubleTapped.Add(this, &CindralController::OnDoubleTap);
    camera_touch_receiver_ = driver->GetComponent<TouchInterface>();
  }
  if (Face* current = current_face_.Get()) current->Unfocus();
  current_face_ = face;
  if (face != nullptr) {
    face->Focus();
    face->OnCameraArrived();
  }
}

void CindralController::UseCameraController(CameraController* driver) {
  if (driver == nullptr) return;
  camera_rig_ = driver->GetTransform();
  return_face_.Reset();
  SetActiveCamera(driver, nullptr);
}

bool CindralController::SetCurrentFace(engine::GameObject* target) {
  Face* face = target != nullptr ? target->GetComponent<Face>() : nullptr;
  engine::Camera* view = face != nullptr ? face->ViewCamera() : nullptr;
  if (view == nullptr) return false;
  CameraController* driver = GetCameraController();
  if (driver != nullptr && view == driver->CurrentView()) return false;
  if (driver != nullptr) {
    driver->MoveToFaceInstant(view);
  } else {
    Log::Warning("SetCurrentFace without a camera driver: only the face changes", this);
  }
  if (Face* old = current_face_.Get()) old->Unfocus();
  face->Focus();
  face->OnCameraArrived();
  SetFace(face);
  return true;
}

bool CindralController::FocusOnFace(engine::GameObject* target, MoveFinishedHandler callback,
                                    bool fast, engine::Transform* transition_point,
                                    bool play_sound) {
  Face* face = target != nullptr ? target->GetComponent<Face>() : nullptr;
  if (face == nullptr) return false;
  engine::Camera* view = face->ViewCamera();
  CameraController* driver = GetCameraController();
  if (driver == nullptr) {
    Log::Error("FocusOnFace needs the camera rig's driver", this);
    return false;
  }
  if (view != nullptr && view == driver->CurrentView() && transition_point == nullptr) {
    if (callback) callback();
    return false;
  }
  if (view == nullptr) return false;

  Face* current = current_face_.Get();
  engine::GameObject* cutscene_object = nullptr;
  engine::Transform* end_transform = nullptr;
  if (current != nullptr && current->ParentFace() == face) {
    FaceZoomView* zoom = current->ZoomView();
    if (zoom != nullptr && zoom->IsZoomedIn()) {
      cutscene_object = zoom->BeginZoomOut(end_transform, true);
      play_sound = false;
    }
  } else if (face != current) {
    FaceZoomView* zoom = face->ZoomView();
    if (zoom != nullptr && !zoom->IsZoomedIn()) {
      // A miniature is entered only from a face the camera has reached.
      if (current == nullptr || !current->HasCameraArrived()) return false;
      cutscene_object = zoom->BeginZoomIn(end_transform);
      play_sound = false;
    }
  }
  engine::Cutscene* cutscene =
      cutscene_object != nullptr ? cutscene_object->GetComponent<engine::Cutscene>() : nullptr;

  Face* end_face = face;
  if (cutscene == nullptr && current != nullptr && current->FocusSettings() != nullptr) {
    engine::Camera* main = engine::Camera::Main();
    const CutsceneTransition* entry = current->FocusSettings()->FindCutsceneTransition(
        main != nullptr ? main->GetTransform() : nullptr, face->FocusSettings());
    if (entry != nullptr && entry->cutscene.Get() != nullptr) {
      cutscene = entry->cutscene.Get();
      end_transform = entry->end_transform.Get();
      if (Face* listed = entry->end_face.Get()) end_face = listed;
    }
  }

  FaceChanging.Invoke(this, FaceChangingEventArgs{current, face});
  if (cutscene != nullptr) {
    pending_focus_callback_ = std::move(callback);
    PlayTransitionCutscene(cutscene, end_face, end_transform,
                           [this](engine::Cutscene* c) { OnFocusCutsceneDone(c); });
    return true;
  }

  engine::Ref<Face> arriving = face;
  driver->MoveToFace(
      view, fast,
      [callback = std::move(callback), arriving] {
        if (callback) callback();
        if (Face* f = arriving.Get()) f->OnCameraArrived();
      },
      transition_point, play_sound);
  if (current != nullptr) current->Unfocus();
  face->Focus();
  SetFace(face);
  return true;
}

void CindralController::MoveCameraWithinFace(engine::Transform* target,
                                             MoveFinishedHandler callback) {
  CameraController* driver = active_camera_controller_.Get();
  if (driver == nullptr || target == nullptr) return;
  driver->MoveWithinFace(std::move(callback), target->Position());
}

void CindralController::PlayTransitionCutscene(engine::Cutscene* cutscene, Face* face,
                                               engine::Transform* end_transform,
                                               CutsceneCallback callback) {
  if (running_cutscene_.Get() != nullptr || cutscene == nullptr || face == nullptr) return;
  CameraController* driver = GetCameraController();
  engine::Camera* view = face->ViewCamera();
  if (driver == nullptr || view == nullptr) {
    // Nothing would hand the camera back, and input would stay blocked.
    Log::Error("A transition cutscene needs the camera driver and a face with a view", this);
    return;
  }
  running_cutscene_ = cutscene;
  SetCutscenePlaying(true);
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  cutscene->Play();
  engine::Ref<Face> arriving = face;
  driver->FollowCutscene(cutscene, view, end_transform, [this, arriving] {
    OnTransitionCutsceneFinished();
    if (Face* f = arriving.Get()) f->OnCameraArrived();
  });
  pending_face_ = face;
  FaceChanging.Invoke(this, FaceChangingEventArgs{current_face_.Get(), face});
  if (callback) cutscene_callbacks_.push_back(std::move(callback));
}

void CindralController::OnTransitionCutsceneFinished() {
  engine::Screen::SetSleepTimeout(engine::Screen::kSystemSetting);
  if (Face* current = current_face_.Get()) current->Unfocus();
  Face* pending = pending_face_.Get();
  if (pending != nullptr) pending->Focus();
  SetFace(pending);
  pending_face_.Reset();
  std::vector<CutsceneCallback> callbacks = std::move(cutscene_callbacks_);
  cutscene_callbacks_.clear();
  engine::Cutscene* cutscene = running_cutscene_.Get();
  std::string name = cutscene != nullptr ? cutscene->GetGameObject()->Name() : std::string();
  running_cutscene_.Reset();
  SetCutscenePlaying(false);
  if (callbacks.empty())
    Log::Warning(Str("The transition cutscene ", name, " ended with nobody waiting"), this);
  for (auto& callback : callbacks) callback(cutscene);
  CutsceneFinished.Invoke(this, CutsceneEventArgs{name});
}

void CindralController::OnFocusCutsceneDone(engine::Cutscene*) {
  if (!pending_focus_callback_) return;
  MoveFinishedHandler callback = std::move(pending_focus_callback_);
  pending_focus_callback_ = nullptr;
  callback();
}

void CindralController::Back() {
  if (back_handler_) {
    back_handler_(false);
    return;
  }
  GoBack(false);
}

void CindralController::GoBack(bool instant) {
  if (back_handler_) {
    back_handler_(instant);
    return;
  }
  Face* current = current_face_.Get();
  if (current == nullptr) return;
  Face* parent = current->FindParentFace();
  // Only the parent's own flag counts here, not its eyepiece mode.
  if (parent != nullptr && !parent->LockedFlag() && current->CanGoBack()) {
    float speed = current->BackSpeedFactor();
    engine::Transform* point = current->BackTransitionPoint();
    bool has_sound = back_sound_.IsValid();
    if (has_sound) back_sound_.PlayAttachedScaled(nullptr, {}, 1.0f, 1.0f);
    if (instant) {
      SetCurrentFace(parent->GetGameObject());
    } else {
      FocusOnFace(parent->GetGameObject(), nullptr, true, point, !has_sound);
    }
    if (CameraController* driver = GetCameraController()) driver->SetSpeedFactor(speed);
    return;
  }
  // An examined item closes with the back gesture.
  if (InventoryManager* inventory = InventoryManager::Instance()) {
    if (inventory->IsExamining()) {
      inventory->ExitExamine();
      return;
    }
  } else if (is_examining_item_) {
    ExamineInventoryItem("");
    return;
  }
  // Back from an area's first face asks whether to leave it.
  SubLevelManager* areas = SubLevels();
  LevelSceneInfo* data =
      areas != nullptr && current_area_index_ != -1 ? areas->GetAreaData(current_area_index_) : nullptr;
  HudRoot* hud = HudRoot::Instance();
  WorldSpaceUiPanel* panel = hud != nullptr ? hud->CurrentPanel() : nullptr;
  if (data == nullptr || data->FirstFace() != current || panel == nullptr || panel->IsShowing() ||
      !data->OffersLeavePanel())
    return;
  SceneLoader* loader = SceneLoader::Instance();
  bool upward = false;
  if (loader != nullptr && !loader->AreaNames().empty())
    upward = areas->GetSceneName(current_area_index_) == loader->AreaNames().back();
  panel->SetFace(current);
  panel->Show(upward);
}

engine::GameObject* CindralController::PickFace(const engine::Ray& ray,
                                                const engine::Camera* camera) const {
  engine::Vector3 looking = camera != nullptr ? camera->GetTransform()->Forward() : ray.Direction();
  std::vector<engine::RaycastHit> hits = GameUtils::SortHitsByDistance(
      engine::Physics::RaycastAll(ray, engine::Mathf::Infinity, CurrentPickMask()));
  for (const engine::RaycastHit& hit : hits) {
    engine::Collider* collider = hit.collider.Get();
    if (collider == nullptr) continue;
    engine::GameObject* object = collider->GetGameObject();
    if (auto* blocker = object->GetComponent<BlockPuzzleItemCollision>();
        blocker != nullptr && blocker->BlocksFaces())
      return nullptr;
    Face* face = object->GetComponent<Face>();
    if (face == nullptr) {
      if (auto* link = object->GetComponent<FaceLink>()) face = link->GetFace();
    }
    if (face == nullptr || face->IsLocked()) continue;
    if (face->IsWithinViewAngle(looking)) return face->GetGameObject();
  }
  return nullptr;
}

void CindralController::OnPinch(engine::Object*, const CameraPinchArgs& args) {
  Face* current = current_face_.Get();
  if (IsInputBlocked() || (current != nullptr && !current->CanZoom())) return;
  if (args.ratio > 1.5f) {
    if (args.touch0 == nullptr || args.touch1 == nullptr) return;
    engine::Camera* camera = args.touch0->Camera();
    if (camera == nullptr) camera = engine::Camera::Main();
    if (camera == nullptr) return;
    engine::Vector2 middle = (args.touch0->PixelPosition() + args.touch1->PixelPosition()) * 0.5f;
    engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(middle.x, middle.y, 0.0f));
    if (engine::GameObject* picked = PickFace(ray, camera))
      FocusOnFace(picked, nullptr, false, nullptr, true);
  } else if (args.ratio < 0.7f) {
    Back();
  }
}

void CindralController::OnDoubleTap(engine::Object*, const CameraDoubleTapArgs& args) {
  Face* current = current_face_.Get();
  HudRoot* hud = HudRoot::Instance();
  WorldSpaceUiPanel* panel = hud != nullptr ? hud->CurrentPanel() : nullptr;
  if (panel != nullptr && panel->IsShowing()) return;
  if (!CameraController::ZoomEnabled() || IsInputBlocked() ||
      (current != nullptr && !current->CanZoom()) || args.touch == nullptr)
    return;
  engine::Camera* camera = args.touch->Camera();
  if (camera == nullptr) camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::GameObject* first = PickFace(args.first_ray, camera);
  engine::Ray ray = camera->ScreenPointToRay(
      engine::Vector3(args.touch->PixelPosition().x, args.touch->PixelPosition().y, 0.0f));
  engine::GameObject* second = PickFace(ray, camera);
  if (first == nullptr || first != second) return;
  CameraController* driver = GetCameraController();
  Face* face = second->GetComponent<Face>();
  if (driver != nullptr && face != nullptr && driver->TryDoubleTapZoom(face->ViewCamera()))
    FocusOnFace(second, nullptr, false, nullptr, true);
}

void CindralController::ExamineInventoryItem(const std::string& item_name) {
  InventoryManager* inventory = InventoryManager::Instance();
  InventoryEntry* entry = inventory != nullptr && !item_name.empty()
                              ? inventory->FindItem(item_name)
                              : nullptr;
  InventoryItemInstance* instance =
      entry != nullptr ? inventory->FindItemInstance(item_name) : nullptr;
  if (instance == nullptr) {
    is_examining_item_ = false;
    if (CameraController* main = GetCameraController()) SetActiveCamera(main, return_face_.Get());
    return;
  }
  instance->GetTransform()->SetPosition(examine_item_position_);
  CameraController* main = GetCameraController();
  if (main != nullptr && active_camera_controller_.Get() == main) return_face_ = current_face_;
  if (CameraController* rig = instance->CameraRig()) {
    rig->MoveToFaceInstant(instance->ViewPoint());
    SetActiveCamera(rig, instance->ExamineView());
    engine::Camera* camera = rig->OwnCamera();
    if (HudRoot* hud = HudRoot::Instance()) {
      if (engine::Canvas* canvas = hud->ExaminePanelCanvas()) canvas->SetWorldCamera(camera);
    }
    if (camera != nullptr) camera->SetClearFlags(engine::CameraClearFlags::kSolidColor);
    // The item's camera draws the main camera's post effects too.
    if (rig->GetComponent<PostFXStackMirror>() == nullptr)
      rig->GetGameObject()->AddComponent<PostFXStackMirror>();
  }
  InventoryItemData* definition = entry->definition.Get();
  if (definition != nullptr && definition->ExamineLoopSound().IsValid()) {
    if (AudioManager* audio = AudioManager::Instance()) {
      if (AudioEventSource* loop = audio->Spawn(definition->ExamineLoopSound(), nullptr)) {
        loop->SetVolume(0.0f);
        loop->Play();
        examine_loop_ = loop;
      }
    }
  }
  is_examining_item_ = true;
}

void CindralController::FadeExamineLoop() {
  AudioEventSource* loop = examine_loop_.Get();
  if (loop == nullptr || !loop->IsPlaying()) return;
  CameraController* active = active_camera_controller_.Get();
  engine::Transform* rig = camera_rig_.Get();
  bool main_active = active != nullptr && rig != nullptr && active->GetGameObject() == rig->GetGameObject();
  float dt = engine::Time::DeltaTime();
  if (main_active) {
    float volume = loop->Volume() - dt;
    loop->SetVolume(std::max(volume, 0.0f));
    if (volume <= 0.0f) loop->Stop();
  } else {
    loop->SetVolume(std::min(loop->Volume() + dt, 1.0f));
  }
}

// ---- areas ----

void CindralController::EnterSubLevelBlack(const std::string& name, float time) {
  EnterSubLevel(name, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), time);
}

void CindralController::EnterSubLevel(const std::string& name, const engine::Color& fade_colour,
                                      float fade_time) {
  Log::Info(Str("Entering the area ", name), this);
  SubLevelManager* areas = SubLevels();
  if (areas == nullptr) {
    Log::Error(Str("No sub-level manager to enter the area '", name, "'"), this);
    return;
  }
  int index = areas->IndexOf(name);
  if (index < 0) {
    Log::Error(Str("'", name, "' is not an area; the entry is ignored"), this);
    return;
  }
  if (pending_area_index_ != -1 || current_area_index_ != -1 || exiting_area_) {
    Log::Error(Str("The area '", name, "' cannot be entered while another area is ",
                   current_area_index_ != -1 ? "current" : "changing"),
               this);
    return;
  }
  pending_area_index_ = index;
  if (name == finale_area_name_) {
    // The hub's own finale props go while the finale area is current.
    for (LevelSceneInfo* marker : engine::FindObjectsOfType<LevelSceneInfo>()) {
      if (marker->GetGameObject() != GetGameObject() && !marker->IsArea())
        marker->GetGameObject()->SetActive(false);
    }
  }
  ++input_block_count_;
  entry_blocked_input_ = true;
  engine::Ref<CindralController> self(this);
  if (!areas->LoadSubLevelScene(
          index,
          [self] {
            if (CindralController* c = self.Get()) c->OnSubLevelSceneLoaded();
          },
          true)) {
    AbandonEntry("its scene could not start loading");
    return;
  }
  FadeManager* fade = FadeManager::EnsureInstance();
  if (fade == nullptr) {
    AbandonEntry("there is no fade manager");
    return;
  }
  SubLevelLoading.Invoke(this, SubLevelEventArgs{name});
  fade->FadeOut(
      [self] {
        if (CindralController* c = self.Get()) c->OnSubLevelFadedOut();
      },
      false, nullptr, fade_colour, fade_time);
}

void CindralController::AbandonEntry(const std::string& why) {
  SubLevelManager* areas = SubLevels();
  std::string name = areas != nullptr ? areas->GetSceneName(pending_area_index_) : std::string();
  Log::Error(Str("The entry into the area '", name, "' is abandoned: ", why), this);
  pending_area_index_ = -1;
  if (culling_mask_saved_) {
    if (engine::Camera* camera = MainCamera()) camera->SetCullingMask(saved_culling_mask_);
    culling_mask_saved_ = false;
  }
  if (entry_blocked_input_) {
    entry_blocked_input_ = false;
    UnblockInput();
  }
  if (FadeManager* fade = FadeManager::Instance(); fade != nullptr && !fade->IsClear())
    fade->FadeIn(0.0f);
}

void CindralController::OnSubLevelFadedOut() {
  SubLevelManager* areas = SubLevels();
  if (areas == nullptr || pending_area_index_ == -1) return;
  std::string name = areas->GetSceneName(pending_area_index_);
  Log::Info(Str("Faded out; activating the area ", name), this);
  SubLevelManager::SetStreamingPriority(false);
  SubLevelActivating.Invoke(this, SubLevelEventArgs{name});
  if (engine::Camera* camera = MainCamera()) {
    // Nothing renders while the area scene activates.
    saved_culling_mask_ = camera->CullingMask();
    culling_mask_saved_ = true;
    camera->SetCullingMask(0);
  }
  if (GogglesController* goggles = GogglesController::Instance()) goggles->Deactivate(false);
  areas->ActivateLoadedScene();
  // The screen is covered: draw the warm-up now, out of sight.
  if (CameraTextureToggle* warm_up = CameraTextureToggle::Instance()) warm_up->Show();
}

void CindralController::OnSubLevelSceneLoaded() {
  if (culling_mask_saved_) {
    if (engine::Camera* camera = MainCamera()) camera->SetCullingMask(saved_culling_mask_);
    culling_mask_saved_ = false;
  }
  if (pending_area_index_ == -1) {
    Log::Error("An area scene loaded with no entry pending", this);
    return;
  }
  SubLevelManager* areas = SubLevels();
  if (areas == nullptr) {
    AbandonEntry("the sub-level manager is gone");
    return;
  }
  if (areas->LastLoadFailed()) {
    AbandonEntry("its scene did not load");
    return;
  }
  Log::Info(Str("The area ", areas->GetSceneName(pending_area_index_), " has loaded"), this);
  areas->SetActiveSubLevel(pending_area_index_);
  current_area_index_ = pending_area_index_;
  pending_area_index_ = -1;
  allow_camera_drag_ = true;

  for (size_t i = 0; i < main_lights_.size(); ++i) {
    engine::Light* light = main_lights_[i].Get();
    if (light == nullptr) continue;
    main_light_states_[i] = light->GetGameObject()->ActiveSelf();
    light->GetGameObject()->SetActive(false);
  }
  // Whatever led into the area (the entry spin-up's field of view and transition) ends behind
  // the cover.
  if (CameraController* active = active_camera_controller_.Get())
    active->hold_field_of_view = false;
  if (PostEffectTransition* transition = area_transition_effect_.Get()) transition->ResetEffects();

  LevelSceneInfo* data = areas->GetAreaData(current_area_index_);
  std::string scene_name = areas->GetSceneName(current_area_index_);
  std::string area_name = data != nullptr ? data->AreaName() : scene_name;
  if (HudRoot* hud = HudRoot::Instance()) hud->ShowCaption(area_name, false);
  areas->MarkVisited(current_area_index_);

  Face* first = data != nullptr ? data->FirstFace() : nullptr;
  engine::Cutscene* intro = data != nullptr ? data->IntroCutscene() : nullptr;
  engine::Transform* start = data != nullptr ? data->CameraStart() : nullptr;
  CameraController* driver = active_camera_controller_.Get();
  engine::Ref<CindralController> self(this);
  auto raise_ready = [self, area_name] {
    if (CindralController* c = self.Get()) {
      Log::Info(Str("The area ", area_name, " is ready"), c);
      c->SubLevelReady.Invoke(c, SubLevelEventArgs{area_name});
    }
  };
  // An area shown at once is ready right after it is reported loaded, so the events keep
  // their order whichever first view the area has.
  bool ready_now = false;
  if (state_ == kResumeInFinale) {
    if (first != nullptr) SetCurrentFace(first->GetGameObject());
    ready_now = true;
  } else if (intro != nullptr && first != nullptr) {
    if (start != nullptr && driver != nullptr) driver->SnapTo(start);
    PlayTransitionCutscene(intro, first, nullptr, nullptr);
  } else if (start != nullptr && first != nullptr) {
    if (driver != nullptr) driver->SnapTo(start);
    // A refused focus would never call back; the area is ready all the same.
    auto called = std::make_shared<bool>(false);
    auto loaded = std::make_shared<bool>(false);
    bool moving = FocusOnFace(
        first->GetGameObject(),
        [raise_ready, called, loaded] {
          *called = true;
          if (*loaded) raise_ready();
        },
        false, first->FocusSettings() != nullptr ? first->FocusSettings()->GetTransform() : nullptr,
        false);
    *loaded = true;
    ready_now = !moving || *called;
    if (CameraController* main = GetCameraController()) main->SetSpeedFactor(data->CameraSpeed());
  } else {
    if (first != nullptr) SetCurrentFace(first->GetGameObject());
    ready_now = true;
  }

  SubLevelLoaded.Invoke(this, SubLevelEventArgs{scene_name});
  if (ready_now) raise_ready();
  if (SaveSlotManager* slots = SaveSlotManager::Instance())
    slots->SetLevelIndex(current_area_index_);
  SetAreaHiddenObjectsVisible(false);

  engine::Transform* reference = nullptr;
  float threshold = 0.0f;
  areas->GetMarkerAngle(current_area_index_, reference, threshold);
  engine::Transform* pose = areas->GetMarkerPose(current_area_index_);
  PlaceAreaMarker(pose, reference, threshold);
  SetAreaMarkerVisible(pose != nullptr);

  if (CrossSceneEventManager* events = CrossSceneEventManager::Instance()) events->DeliverPending();

  entry_blocked_input_ = false;
  FadeManager* fade = FadeManager::EnsureInstance();
  if (fade != nullptr) {
    fade->FadeIn(
        [self] {
          if (CindralController* c = self.Get()) c->UnblockInput();
        },
        false, area_fade_material_.Get(), area_fade_in_time_);
  } else {
    UnblockInput();
  }
}

void CindralController::PlaceAreaMarker(engine::Transform* pose, engine::Transform* reference,
                                        float threshold) {
  engine::GameObject* marker = area_marker_.Get();
  if (marker == nullptr) return;
  engine::Transform* t = marker->GetTransform();
  if (pose == nullptr) {
    t->SetLocalPosition(engine::Vector3::Zero());
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(engine::Vector3::One());
  } else {
    t->SetLocalPosition(pose->LocalPosition());
    t->SetLocalRotation(pose->LocalRotation());
    t->SetLocalScale(pose->LocalScale());
  }
  if (auto* angle = marker->GetComponent<CameraAngleVisibility>()) {
    angle->SetReference(reference);
    angle->SetThreshold(threshold);
  }
}

void CindralController::SetAreaHiddenObjectsVisible(bool visible) {
  for (auto& ref : area_hidden_objects_) {
    VisibilityController* v = ref.Get();
    if (v == nullptr) continue;
    if (visible) {
      v->Show(ControllerKey());
    } else {
      v->Hide(ControllerKey());
    }
  }
}

void CindralController::SetAreaMarkerVisible(bool visible) {
  engine::GameObject* marker = area_marker_.Get();
  auto* v = marker != nullptr ? marker->GetComponent<VisibilityController>() : nullptr;
  if (v == nullptr) return;
  if (visible) {
    v->Show(ControllerKey());
  } else {
    v->Hide(ControllerKey());
  }
}

void CindralController::ExitSubLevelWhite() {
  ExitSubLevel(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.25f);
}

void CindralController::ExitSubLevel(const engine::Color& fade_colour, float time) {
  if (exiting_area_) return;
  if (current_area_index_ == -1) {
    Log::Warning("ExitSubLevel outside an area is ignored", this);
    return;
  }
  exiting_area_ = true;
  ++input_block_count_;
  SubLevelManager* areas = SubLevels();
  Face* exit = areas != nullptr ? areas->GetExitFace(current_area_index_) : nullptr;
  if (exit == nullptr) {
    LevelSceneInfo* own = OwnAreaData();
    exit = own != nullptr ? own->FirstFace() : nullptr;
  }
  exit_target_ = exit;
  Log::Info(Str("Leaving the area ", CurrentAreaSceneName()), this);
  FadeManager* fade = FadeManager::EnsureInstance();
  if (fade == nullptr) {
    OnSubLevelExitFadedOut();
    return;
  }
  engine::Ref<CindralController> self(this);
  fade->FadeOut(
      [self] {
        if (CindralController* c = self.Get()) c->OnSubLevelExitFadedOut();
      },
      false, nullptr, fade_colour, time);
  if (PostEffectTransition* transition = area_transition_effect_.Get())
    transition->StartTransition(transition->LevelExitTransition());
}

void CindralController::OnSubLevelExitFadedOut() {
  if (SaveManager* saves = SaveManager::Instance()) saves->WaitForWriter();
  HudRoot* hud = HudRoot::Instance();
  if (WorldSpaceUiPanel* panel = hud != nullptr ? hud->CurrentPanel() : nullptr) {
    // The panel's save request is still pending: the area is left saved.
    if (panel->Requested()) {
      if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->SaveNow();
    }
    panel->SetRequested(false);
  }
  SubLevelManager* areas = SubLevels();
  Face* exit = exit_target_.Get();
  Face* parent = exit != nullptr ? exit->FindParentFace() : nullptr;
  CameraController* driver = active_camera_controller_.Get();
  if (parent != nullptr) {
    engine::Camera* view = exit->GetGameObject()->GetComponentInChildren<engine::Camera>(true);
    // Without a view camera of its own the camera stays where it is.
    if (view != nullptr && driver != nullptr) {
      driver->SnapTo(view->GetTransform());
      FocusOnFace(parent->GetGameObject(), nullptr, false,
                  areas != nullptr ? areas->GetExitCameraPoint(current_area_index_) : nullptr,
                  false);
      if (CameraController* main = GetCameraController())
        main->SetSpeedFactor(areas != nullptr ? areas->GetExitCameraSpeed(current_area_index_)
                                              : 1.0f);
    }
  } else if (LevelSceneInfo* own = OwnAreaData(); own != nullptr && own->FirstFace() != nullptr) {
    FocusOnFace(own->FirstFace()->GetGameObject(), nullptr, true, nullptr, false);
  }

  LevelSceneInfo* data = areas != nullptr ? areas->GetAreaData(current_area_index_) : nullptr;
  std::string name = data != nullptr ? data->AreaName() : CurrentAreaSceneName();
  SubLevelUnloaded.Invoke(this, SubLevelEventArgs{name});
  LeaveAreaState();

  if (PostEffectTransition* transition = area_transition_effect_.Get()) transition->ResetEffects();
  UnblockInput();
  if (FadeManager* fade = FadeManager::Instance()) fade->FadeIn(nullptr, false, nullptr, 1.5f);
  exiting_area_ = false;
}

void CindralController::LeaveAreaState() {
  if (SubLevelManager* areas = SubLevels(); areas != nullptr && current_area_index_ != -1)
    areas->UnloadSubLevelScene(current_area_index_);
  current_area_index_ = -1;
  engine::SceneManager::SetActiveScene(GetGameObject()->GetScene());
  SetAreaHiddenObjectsVisible(true);
  PlaceAreaMarker(nullptr, nullptr, 0.0f);
  SetAreaMarkerVisible(true);
  RestoreMainLights();
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->SetLevelIndex(-1);
}

void CindralController::RestoreMainLights() {
  for (size_t i = 0; i < main_lights_.size(); ++i) {
    if (engine::Light* light = main_lights_[i].Get())
      light->GetGameObject()->SetActive(main_light_states_[i]);
  }
}

void CindralController::ExitSubLevelImmediate() {
  if (current_area_index_ == -1) return;
  SubLevelUnloaded.Invoke(this, SubLevelEventArgs{CurrentAreaSceneName()});
  LeaveAreaState();
}

void CindralController::BeginLevelExitFade(engine::Transform* snap_point, Face* end_face,
                                           engine::Cutscene* cutscene, CutsceneCallback callback) {
  ++input_block_count_;
  CameraController* driver = active_camera_controller_.Get();
  if (driver != nullptr && snap_point != nullptr) driver->SnapTo(snap_point);
  if (cutscene == nullptr) {
    SubLevelManager* areas = SubLevels();
    LevelSceneInfo* data = areas != nullptr ? areas->GetAreaData(current_area_index_) : nullptr;
    if (data != nullptr) cutscene = data->IntroCutscene();
  }
  size_t waiting = cutscene_callbacks_.size();
  if (cutscene != nullptr) PlayTransitionCutscene(cutscene, end_face, nullptr, callback);
  bool taken = cutscene_callbacks_.size() > waiting;
  engine::Ref<CindralController> self(this);
  if (FadeManager* fade = FadeManager::EnsureInstance()) {
    fade->SetCovered(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    fade->FadeIn(
        [self] {
          if (CindralController* c = self.Get()) c->UnblockInput();
        },
        false, area_fade_material_.Get(), area_fade_in_time_);
  } else {
    UnblockInput();
  }
  // With no cutscene to end, nothing else would report the end of the transition.
  if (!taken && callback) callback(nullptr);
}

void CindralController::LoadSubLevel(const std::string& name) {
  SubLevelManager* areas = SubLevels();
  int index = areas != nullptr ? areas->IndexOf(name) : -1;
  if (index >= 0) areas->LoadSubLevelScene(index, nullptr, true);
}

void CindralController::SetSubLevelStreamingPriority(bool playing) {
  SubLevelManager::SetStreamingPriority(playing);
}

void CindralController::LockSubLevel(const std::string& name) {
  if (SubLevelManager* areas = SubLevels()) areas->Lock(name);
  SubLevelLocked.Invoke(this, SubLevelEventArgs{name});
}

void CindralController::UnlockSubLevel(const std::string& name) {
  if (SubLevelManager* areas = SubLevels()) areas->Unlock(name);
  SubLevelUnlocked.Invoke(this, SubLevelEventArgs{name});
}

void CindralController::RepeatFacePreload() {
  Face* face = current_face_.Get();
  if (face != nullptr && !face->PreloadSubLevel().empty())
    RequestSubLevelPreload(face->PreloadSubLevel(), true);
}

void CindralController::RequestSubLevelPreload(const std::string& name, bool priority) {
  if (SubLevelManager* areas = SubLevels()) areas->RequestPreload(name, priority);
}

void CindralController::UnloadAllSubLevels() {
  if (SubLevelManager* areas = SubLevels()) areas->UnloadAll();
}

bool CindralController::SubLevelsUnloaded() const {
  SubLevelManager* areas = SubLevels();
  return areas == nullptr || areas->IsUnloadDone();
}

bool CindralController::IsSubLevelLoadable(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr && areas->IsLoadable(name);
}

bool CindralController::IsSubLevelUnreached(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  const SubLevelEntry* entry = areas != nullptr ? areas->FindEntry(name) : nullptr;
  return entry != nullptr && entry->IsUnreached();
}

bool CindralController::IsSubLevelUnlocked(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  const SubLevelEntry* entry = areas != nullptr ? areas->FindEntry(name) : nullptr;
  return entry != nullptr && entry->IsUnlocked();
}

bool CindralController::IsSubLevelVisited(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr && areas->IsUnlockedOrVisited(name);
}

bool CindralController::IsSubLevelSceneReady(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr && areas->IsSceneReady(name);
}

std::optional<AreaAchievement> CindralController::GetAreaAchievement(
    const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  const SubLevelEntry* entry = areas != nullptr ? areas->FindEntry(name) : nullptr;
  if (entry == nullptr) return std::nullopt;
  AreaAchievement record{entry->achievement, entry->achievement_title_key,
                         entry->achievement_description_key, entry->achievement_share_text_key};
  if (record.IsEmpty()) return std::nullopt;
  return record;
}

AudioEventReference CindralController::GetSubLevelAudio(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  const SubLevelEntry* entry = areas != nullptr ? areas->FindEntry(name) : nullptr;
  return entry != nullptr ? entry->sound : AudioEventReference();
}

AudioEventReference CindralController::GetSubLevelSoundA() const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr ? areas->GetSoundA() : AudioEventReference();
}

AudioEventReference CindralController::GetSubLevelSoundB() const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr ? areas->GetSoundB() : AudioEventReference();
}

AudioEventReference CindralController::GetSubLevelSoundC() const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr ? areas->GetSoundC() : AudioEventReference();
}

AudioEventReference CindralController::GetSubLevelSoundD() const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr ? areas->GetSoundD() : AudioEventReference();
}

std::string CindralController::OwnSceneName() const {
  engine::Scene* scene = GetGameObject()->GetScene();
  return scene != nullptr ? scene->Name() : std::string();
}

std::string CindralController::CurrentAreaSceneName() const {
  SubLevelManager* areas = SubLevels();
  if (current_area_index_ == -1 || areas == nullptr) return OwnSceneName();
  return areas->GetSceneName(current_area_index_);
}

void CindralController::ShowAreaComplete(const std::string& name) {
  AreaCompleteScreen* screen = AreaCompleteScreen::Instance();
  if (screen == nullptr) {
    Log::Error(Str("No area-complete screen to show the area '", name, "'"));
    return;
  }
  screen->Open(name);
}

PostEffectTransition* CindralController::TransitionEffect() const {
  return area_transition_effect_.Get();
}

void CindralController::SetTransitionEffect(PostEffectTransition* transition) {
  area_transition_effect_ = transition;
}

void CindralController::NotifyAreaCompleteShown(const std::string& name) {
  ++input_block_count_;
  AreaCompleteShown.Invoke(this, SubLevelEventArgs{name});
}

void CindralController::NotifyAreaCompleteClosed(const std::string& name) {
  UnblockInput();
  ShowHud();
  AreaCompleteClosed.Invoke(this, SubLevelEventArgs{name});
}

// ---- named objects ----

engine::GameObject* CindralController::FindNamedObject(const std::string& name) {
  CindralController* controller = Instance();
  if (controller != nullptr) {
    if (SceneObjectRegistry* registry = controller->ObjectRegistry()) return registry->Find(name);
  }
  return engine::GameObject::Find(name);
}

void CindralController::RegisterObjectRegistry(SceneObjectRegistry* registry) {
  object_registry_ = registry;
}

void CindralController::UnregisterObjectRegistry(SceneObjectRegistry* registry) {
  if (object_registry_.Get() == registry) object_registry_.Reset();
}

SceneObjectRegistry* CindralController::ObjectRegistry() const { return object_registry_.Get(); }

// ---- the cloud conflict ----

void CindralController::ShowCloudConflictPrompt() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (cloud_prompt_shown_ || slots == nullptr || !slots->IsCurrentSlotCloudAhead()) return;
  cloud_prompt_shown_ = true;
  CloudPluginBridge::DisplayAlertBox(kCloudTitleKey, kCloudMessageKey, kCloudYesKey, kCloudNoKey,
                                     GetGameObject()->Name(), kCloudAnswerMethod);
}

void CindralController::OnCloudConflictAnswer(std::string answer) {
  if (engine::ParseBoolText(answer)) {
    // Back to the front end, where the refreshed list brings the cloud's copy in.
    if (SceneLoader* loader = SceneLoader::Instance()) {
      loader->ReloadFrontEnd();
    } else {
      Log::Error("The cloud alert was answered with no scene loader", this);
    }
    return;
  }
  cloud_prompt_shown_ = false;
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->ClearCloudCheck();
}

void CindralController::RegisterType(engine::TypeBuilder<CindralController>& t) {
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
