#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/camera/CameraGestureArgs.h"
#include "game/core/AreaAchievement.h"
#include "game/core/GameEventArgs.h"
#include "game/core/GameUtils.h"

namespace engine {
class Camera;
class Cutscene;
class GameObject;
class Light;
struct AnimationClipPlayedArgs;
}  // namespace engine

namespace cindral {

class LevelSceneInfo;
class AudioEventSource;
class PostEffectTransition;
class CameraController;
class ControlManagerBase;
class Face;
class FadeAnimationEventSource;
class PuzzleItem;
class SceneObjectRegistry;
class SubLevelManager;
class TouchInterface;
class TouchRecord;
class VisibilityController;

// The game scene's central controller: it wakes first, makes sure the scene's services exist,
// adds the touch back-end, chooses at start-up between a new game, a resume at the hub and a
// resume inside the finale area, counts play time, routes every finger to the puzzle item under
// it or to the camera, owns the current face and all face navigation, blocks input during
// scripted moments, enters and leaves areas and ends the level.
class CindralController : public engine::Behaviour {
 public:
  // Start-up states.
  static constexpr int kChooseStart = 0;
  static constexpr int kResumeAtHub = 1;
  static constexpr int kResumeInFinale = 2;
  static constexpr int kRunning = 3;
  static constexpr int kLevelComplete = 4;

  // Pick modes handed to PuzzleItem::CanBeTouched.
  static constexpr int kPickFurtherFinger = 0;
  static constexpr int kPickFreshPair = 1;
  static constexpr int kPickClaim = 4;
  // A touch is decided once it has been held this long (scaled seconds), or when it ends.
  static constexpr float kClaimAge = 0.01f;

  // The layers of touch and face picks when the pick mask is left 0, and of examine picks: the
  // layer an examined item is shown on, so its parts can be touched.
  static constexpr const char* kPickLayerNames[4] = {"Default", "PuzzleItems", "Faces",
                                                     "PickBlockers"};
  static constexpr const char* kExamineLayerName = "Inventory";
  static constexpr const char* kDefaultFinaleAreaName = "Attic";

  // The controller of the game scene, or null outside it.
  static CindralController* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // ---- game events ----
  // Raised once start-up has finished.
  engine::Event<engine::EventArgs> GameStarted;
  // Area entry, in this order: the entry starts, the area scene activates behind the fade, the
  // area is current, and (after its camera move) it is ready.
  engine::Event<SubLevelEventArgs> SubLevelLoading;
  engine::Event<SubLevelEventArgs> SubLevelActivating;
  engine::Event<SubLevelEventArgs> SubLevelLoaded;
  engine::Event<SubLevelEventArgs> SubLevelReady;
  // Raised with the area name when an area is left.
  engine::Event<SubLevelEventArgs> SubLevelUnloaded;
  // Raised with the area name when an area's entry is locked or unlocked.
  engine::Event<SubLevelEventArgs> SubLevelLocked;
  engine::Event<SubLevelEventArgs> SubLevelUnlocked;
  engine::Event<SubLevelEventArgs> AreaCompleteShown;
  engine::Event<SubLevelEventArgs> AreaCompleteClosed;
  // Raised with the new face whenever a face becomes current.
  engine::Event<FaceEventArgs> FaceChanged;
  // Raised with the face being left and the face heading for when a face change begins.
  engine::Event<FaceChangingEventArgs> FaceChanging;
  // Raised with the cutscene object's name when a transition cutscene has ended.
  engine::Event<CutsceneEventArgs> CutsceneFinished;

  // ---- start-up and level end ----
  int State() const { return state_; }
  // The end of start-up: the loading screen goes, GameStarted is raised, the game runs.
  void StartGame();
  // The level-complete state; the next late update records it.
  void LevelComplete();
  bool IsLevelComplete() const { return state_ == kLevelComplete; }
  // Asked by the game-complete panel; the level-complete state then finishes the game.
  void RequestLevelExit() { level_exit_requested_ = true; }
  // The controller had to make the scene loader, or the loader was told of a direct start.
  bool IsDirectStart() const;
  bool CreatedSceneLoader() const { return created_scene_loader_; }
  static bool IsSaveBusy();
  // HUD relays for graphs and cutscenes.
  static void SetHudVisible(bool visible);
  static void ShowHud();
  static void HideInventoryBar();
  static void ShowInventoryBar();
  static void FadeHudOut();
  static void FadeHudIn();

  // ---- input blocking ----
  // While the counter is above 0, or a transition cutscene plays, new touches are cancelled.
  void BlockInput();
  // Never below 0.
  void UnblockInput();
  bool IsInputBlocked() const { return input_block_count_ > 0 || cutscene_playing_; }
  bool HasInputBlocks() const { return input_block_count_ > 0; }
  int InputBlockCount() const { return input_block_count_; }
  bool IsCutscenePlaying() const { return cutscene_playing_; }

  // ---- touch routing ----
  // Messages of the controller's own receiver, which owns every new finger.
  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);
  // Decides a single touch: the active item under it, a locked item's event, or the camera.
  void ClaimTouch(const std::shared_ptr<TouchRecord>& touch);
  // The input manager's drop filter: true over the interface. Without a HUD raycaster nothing
  // is over the interface.
  bool IsTouchOverUI(const TouchRecord& touch);
  using UiRaycaster = std::function<bool(const engine::Vector2& raw_position)>;
  // The HUD installs its raycaster; null removes it.
  void SetHudRaycaster(UiRaycaster raycaster) { hud_raycaster_ = std::move(raycaster); }
  int CurrentPickMask() const;
  int PickMask() const { return pick_mask_; }
  void SetPickMask(int mask) { pick_mask_ = mask; }
  int ExaminePickMask() const { return examine_pick_mask_; }
  bool AllowCameraDrag() const { return allow_camera_drag_; }
  void SetAllowCameraDrag(bool allow) { allow_camera_drag_ = allow; }
  ControlManagerBase* InputManager() const;
  TouchInterface* OwnTouchReceiver() const { return own_touch_receiver_.Get(); }
  template <class T>
  T* PickUnderRay(const engine::Ray& ray, int mode) const {
    return GameUtils::PickUnderRay<T>(CurrentFace(), ray, CurrentPickMask(), mode);
  }
  template <class T>
  T* PickUnderScreenPoint(int mode, const engine::Camera* camera,
                          const engine::Vector3& point) const {
    engine::Ray ray;
    if (!RayThrough(camera, point, ray)) return nullptr;
    return PickUnderRay<T>(ray, mode);
  }
  // The T on the component's object. When there is none an error names both and the result is
  // null, which the caller skips.
  template <class T>
  static T* GetRequiredComponent(const engine::Component* component) {
    T* found = component != nullptr ? component->GetComponent<T>() : nullptr;
    if (found == nullptr) ReportMissingComponent(typeid(T), component);
    return found;
  }

  // ---- faces and cameras ----
  using MoveFinishedHandler = std::function<void()>;
  using CutsceneCallback = std::function<void(engine::Cutscene*)>;
  using BackHandler = std::function<void(bool instant)>;

  Face* CurrentFace() const;
  engine::GameObject* CurrentFaceObject() const;
  engine::Transform* CameraRig() const { return camera_rig_.Get(); }
  void SetCameraRig(engine::Transform* rig) { camera_rig_ = rig; }
  // The main camera driver: the one on the camera rig.
  CameraController* GetCameraController() const;
  // The flash of the lighting blow-outs: the one set (a level may keep it on its camera
  // effects), else the controller object's own.
  FadeAnimationEventSource* LightingEffect() const;
  void SetLightingEffect(FadeAnimationEventSource* source);
  CameraController* ActiveCameraController() const { return active_camera_controller_.Get(); }
  // The receiver on the active driver's object: unclaimed touches go there.
  TouchInterface* CameraTouchReceiver() const { return camera_touch_receiver_.Get(); }
  Face* ReturnFace() const { return return_face_.Get(); }
  engine::Cutscene* RunningCutscene() const { return running_cutscene_.Get(); }

  // Switches the active driver (and its gestures) and makes the face current at once.
  void SetActiveCamera(CameraController* driver, Face* face);
  // The driver's rig becomes the main one.
  void UseCameraController(CameraController* driver);
  // An instant change of face; false when the object has no face with a view, or the camera
  // already shows it.
  bool SetCurrentFace(engine::GameObject* target);
  // An animated change of face, through a zoom view or a transition cutscene when one applies.
  // False when refused; a focus onto the face already shown calls the callback and is false.
  bool FocusOnFace(engine::GameObject* target, MoveFinishedHandler callback, bool fast,
                   engine::Transform* transition_point, bool play_sound);
  bool FocusOnFaceSimple(engine::GameObject* target) {
    return FocusOnFace(target, nullptr, false, nullptr, true);
  }
  bool FocusOnFaceWithSpeed(engine::GameObject* target, bool fast) {
    return FocusOnFace(target, nullptr, fast, nullptr, true);
  }
  // The face becomes current without any camera work.
  void AdoptCurrentFace(Face* face);
  void MoveCameraWithinFace(engine::Transform* target, MoveFinishedHandler callback);
  // Input counts as blocked until it ends. Asked for while another one plays (or ends), it
  // waits its turn and starts once those before it have finished, in the order asked; when its
  // turn comes and it cannot start (it or its end face is gone, or the camera cannot follow
  // it), the callback is called with null. False when refused at once (no cutscene or no end
  // face, or no camera to follow it): the callback is then never called.
  bool PlayTransitionCutscene(engine::Cutscene* cutscene, Face* face,
                              engine::Transform* end_transform, CutsceneCallback callback);
  // The transition cutscenes waiting their turn, first in line first.
  std::vector<engine::Cutscene*> QueuedCutscenes() const;
  // The back handler when one is set, else GoBack.
  void Back();
  // To the current face's parent, unless it is locked or the face may not go back.
  void GoBack(bool instant);
  void SetBackHandler(BackHandler handler) { back_handler_ = std::move(handler); }
  // The nearest unlocked face under the ray that the camera may pick, or null; a blocking
  // collider that blocks faces ends the search.
  engine::GameObject* PickFace(const engine::Ray& ray, const engine::Camera* camera) const;
  // The camera driver's gestures: a spread beyond 1.5 focuses the face under the fingers, a
  // pinch below 0.7 goes back; a double tap on one face focuses it.
  void OnPinch(engine::Object* sender, const CameraPinchArgs& args);
  void OnDoubleTap(engine::Object* sender, const CameraDoubleTapArgs& args);
  // An empty name (or one the inventory does not know) returns to the main camera.
  void ExamineInventoryItem(const std::string& item_name);
  bool IsExaminingItem() const { return is_examining_item_; }
  // The examined item's loop sound; it fades in while the item's camera is active.
  AudioEventSource* ExamineLoop() const { return examine_loop_.Get(); }
  void SetBackSound(const AudioEventReference& sound) { back_sound_ = sound; }

  // ---- areas ----
  void EnterSubLevel(const std::string& name, const engine::Color& fade_colour, float fade_time);
  void EnterSubLevelBlack(const std::string& name, float time);
  void EnterSubLevelInstant(const std::string& name) { EnterSubLevelBlack(name, 0.0f); }
  void ExitSubLevel(const engine::Color& fade_colour, float time);
  void ExitSubLevelWhite();
  // No fade, no camera move, no save.
  void ExitSubLevelImmediate();
  // The end of an area exit (save, camera to the exit face, unload); called directly it leaves
  // the area without a fade.
  void OnSubLevelExitFadedOut();
  void BeginLevelExitFade(engine::Transform* snap_point, Face* end_face, engine::Cutscene* cutscene,
                          CutsceneCallback callback);
  // Streams the area in without a transition; a name that is not an area is ignored.
  void LoadSubLevel(const std::string& name);
  void SetSubLevelStreamingPriority(bool playing);
  void LockSubLevel(const std::string& name);
  void UnlockSubLevel(const std::string& name);
  void RepeatFacePreload();
  void RequestSubLevelPreload(const std::string& name, bool priority);
  void UnloadAllSubLevels();
  bool SubLevelsUnloaded() const;
  bool IsSubLevelLoadable(const std::string& name) const;
  bool IsSubLevelUnreached(const std::string& name) const;
  bool IsSubLevelUnlocked(const std::string& name) const;
  bool IsSubLevelVisited(const std::string& name) const;
  bool IsInSubLevel() const { return current_area_index_ != -1; }
  bool IsSubLevelPending() const { return pending_area_index_ != -1; }
  bool IsSubLevelSceneReady(const std::string& name) const;
  // None for a name that is not an area, or an area whose entry names no achievement.
  std::optional<AreaAchievement> GetAreaAchievement(const std::string& name) const;
  AudioEventReference GetSubLevelAudio(const std::string& name) const;
  AudioEventReference GetSubLevelSoundA() const;
  AudioEventReference GetSubLevelSoundB() const;
  AudioEventReference GetSubLevelSoundC() const;
  AudioEventReference GetSubLevelSoundD() const;
  std::string OwnSceneName() const;
  std::string CurrentAreaSceneName() const;
  int CurrentAreaIndex() const { return current_area_index_; }
  int PendingAreaIndex() const { return pending_area_index_; }
  bool IsExitingArea() const { return exiting_area_; }
  // Opens the area-complete screen of the scene for the area; logged and skipped without one.
  static void ShowAreaComplete(const std::string& name);
  void NotifyAreaCompleteShown(const std::string& name);
  void NotifyAreaCompleteClosed(const std::string& name);
  const std::string& FinaleAreaName() const { return finale_area_name_; }
  void SetFinaleAreaName(std::string name) { finale_area_name_ = std::move(name); }
  float AreaFadeInTime() const { return area_fade_in_time_; }
  void SetAreaFadeInTime(float seconds) { area_fade_in_time_ = seconds; }
  engine::GameObject* AreaMarker() const { return area_marker_.Get(); }
  // The scene's screen transition: played as an area is left, reset once the screen is covered
  // on the way into or out of an area.
  PostEffectTransition* TransitionEffect() const;
  void SetTransitionEffect(PostEffectTransition* transition);
  std::vector<engine::Ref<VisibilityController>>& AreaHiddenObjects() {
    return area_hidden_objects_;
  }
  // The hub's lights and whether each was on, as collected at start.
  const std::vector<engine::Ref<engine::Light>>& MainLights() const { return main_lights_; }

  // ---- named objects (the scene object registry) ----
  // The registered registry's lookup while a controller with one is live, else
  // GameObject::Find.
  static engine::GameObject* FindNamedObject(const std::string& name);
  void RegisterObjectRegistry(SceneObjectRegistry* registry);
  // Clears the registry only when it is this one.
  void UnregisterObjectRegistry(SceneObjectRegistry* registry);
  SceneObjectRegistry* ObjectRegistry() const;

  // ---- the cloud conflict ----
  // Localisation keys of the cloud alert and the method that receives its answer.
  static constexpr const char* kCloudTitleKey = "ICLOUD_CONFLICT_TITLE";
  static constexpr const char* kCloudMessageKey = "ICLOUD_CONFLICT_MESSAGE";
  static constexpr const char* kCloudYesKey = "ICLOUD_CONFLICT_YES";
  static constexpr const char* kCloudNoKey = "ICLOUD_CONFLICT_NO";
  static constexpr const char* kCloudAnswerMethod = "OnCloudConflictAnswer";

  // Asks the player once when the cloud holds a more advanced copy of the current slot.
  void ShowCloudConflictPrompt();
  // The alert's answer, outside text: "true" in any case is yes, anything else no.
  void OnCloudConflictAnswer(std::string answer);
  bool IsCloudPromptShown() const { return cloud_prompt_shown_; }

  // The controller events level graphs hear (never added by a graph).
  // The events level graphs hear, in the controller's order; each area event carries the
  // area's scene name under a name of its own.
  static void DescribeSockets(engine::NodeAdapter<CindralController>& a) {
    auto area = [](const SubLevelEventArgs& e) { return engine::Variant(e.Name); };
    auto area_event = [&](const char* name,
                          engine::Event<SubLevelEventArgs> CindralController::*event,
                          const char* argument) {
      a.Raises<SubLevelEventArgs>(name, event, {{argument, area}});
    };
    a.Raises("Game Started", &CindralController::GameStarted)
        .Raises<CutsceneEventArgs>("Cutscene Finished", &CindralController::CutsceneFinished,
                                   {{"Cutscene Name", [](const CutsceneEventArgs& e) {
                                       return engine::Variant(e.Name);
                                     }}});
    area_event("Sub Level Loading", &CindralController::SubLevelLoading, "Loading Level Name");
    area_event("Sub Level Activating", &CindralController::SubLevelActivating,
               "Activating Level Name");
    area_event("Sub Level Loaded", &CindralController::SubLevelLoaded, "Sub Level Name");
    area_event("Sub Level Ready", &CindralController::SubLevelReady, "Ready Level Name");
    area_event("Sub Level Unloaded", &CindralController::SubLevelUnloaded, "Unloaded Level Name");
    area_event("Sub Level Locked", &CindralController::SubLevelLocked, "Locked Level Name");
    area_event("Sub Level Unlocked", &CindralController::SubLevelUnlocked, "Unlocked Level Name");
    area_event("Area Complete Shown", &CindralController::AreaCompleteShown, "Shown Area Name");
    area_event("Area Complete Closed", &CindralController::AreaCompleteClosed, "Closed Area Name");
  }
  static void RegisterType(engine::TypeBuilder<CindralController>& t);

 protected:
  void SetCurrentFaceValue(Face* face);
  void SetCutscenePlaying(bool playing) { cutscene_playing_ = playing; }

 private:
  static void ReportMissingComponent(std::type_index type, const engine::Component* component);

  LevelSceneInfo* OwnAreaData() const;
  SubLevelManager* SubLevels() const;
  void AddInputBackend();
  void CollectMainLights();
  void RestoreMainLights();
  void UpdateStartup();
  void BeginLevelComplete();
  void OnAnimationClipPlayed(engine::Object* sender, const engine::AnimationClipPlayedArgs& args);
  static bool RayThrough(const engine::Camera* camera, const engine::Vector3& point,
                         engine::Ray& ray);
  // The shared record of a touch the own receiver holds, or null.
  std::shared_ptr<TouchRecord> HeldTouch(const TouchRecord& touch) const;
  // The item under the touch's start point on the current face that accepts a second finger.
  bool KeepsMultiTouch(const TouchRecord& touch, const engine::Camera* camera, int mode) const;
  // True the first time this touch is claimed by this locked item; later claims of the same
  // touch (a held finger retries every frame) stay quiet.
  bool FirstLockedClaim(const std::shared_ptr<TouchRecord>& touch, PuzzleItem* item);

  // Face navigation.
  struct QueuedCutscene {
    engine::Ref<engine::Cutscene> cutscene;
    engine::Ref<Face> face;
    engine::Ref<engine::Transform> end_transform;
    CutsceneCallback callback;
  };
  // Starts at once; false (logged) when the camera cannot follow it.
  bool StartTransitionCutscene(engine::Cutscene* cutscene, Face* face,
                               engine::Transform* end_transform, CutsceneCallback callback);
  void OnTransitionCutsceneFinished();
  // Starts the first queued cutscene that still exists, unless one already plays. One that
  // cannot start calls its callback with null.
  void StartQueuedCutscene();
  // Ends a running cutscene that was destroyed before the camera handed it over: its waiters
  // are called with null and forgotten.
  void DropVanishedCutscene();
  void SetFace(Face* face);
  void FadeExamineLoop();

  // Areas.
  void OnSubLevelFadedOut();
  void OnSubLevelSceneLoaded();
  void AbandonEntry(const std::string& why);
  void LeaveAreaState();
  void PlaceAreaMarker(engine::Transform* pose, engine::Transform* reference, float threshold);
  void SetAreaHiddenObjectsVisible(bool visible);
  void SetAreaMarkerVisible(bool visible);
  engine::Camera* MainCamera() const;

  // Settings.
  int pick_mask_ = 0;
  int examine_pick_mask_ = 0;
  bool allow_camera_drag_ = true;
  engine::Ref<engine::Transform> camera_rig_;
  engine::Ref<FadeAnimationEventSource> lighting_effect_;
  AudioEventReference back_sound_;
  engine::Ref<engine::GameObject> ambience_prefab_;
  float area_fade_in_time_ = 2.0f;
  engine::Ref<engine::Object> area_fade_material_;
  engine::Vector3 examine_item_position_ = engine::Vector3(0.0f, 200.0f, 0.0f);
  std::string finale_area_name_ = kDefaultFinaleAreaName;
  std::string level_complete_prefab_path_;
  std::string fallback_prefab_path_;
  std::string device_prefab_path_;
  std::vector<engine::Ref<VisibilityController>> area_hidden_objects_;
  engine::Ref<engine::GameObject> area_marker_;
  engine::Ref<PostEffectTransition> area_transition_effect_;

  // Start-up and level end.
  int state_ = kChooseStart;
  bool level_exit_requested_ = false;
  bool level_complete_begun_ = false;
  bool created_scene_loader_ = false;
  bool cloud_prompt_shown_ = false;
  int resume_index_ = -1;

  // Input.
  int input_block_count_ = 0;
  bool cutscene_playing_ = false;
  bool handing_over_to_camera_ = false;
  bool warned_no_hud_raycaster_ = false;
  struct LockedClaim {
    std::weak_ptr<TouchRecord> touch;
    engine::Ref<PuzzleItem> item;
  };
  // Touches whose locked item has heard them, until they end.
  std::vector<LockedClaim> locked_claims_;
  bool warned_no_sub_levels_ = false;
  engine::Ref<ControlManagerBase> input_manager_;
  engine::Ref<TouchInterface> own_touch_receiver_;
  UiRaycaster hud_raycaster_;

  // Faces and cameras.
  engine::Ref<Face> current_face_;
  engine::Ref<CameraController> active_camera_controller_;
  engine::Ref<TouchInterface> camera_touch_receiver_;
  engine::Ref<Face> return_face_;
  engine::Ref<Face> pending_face_;
  engine::Ref<engine::Cutscene> running_cutscene_;
  std::vector<CutsceneCallback> cutscene_callbacks_;
  std::vector<QueuedCutscene> queued_cutscenes_;
  // While the ending cutscene's waiters run, a new start queues behind those already waiting.
  bool cutscene_ending_ = false;
  BackHandler back_handler_;
  bool is_examining_item_ = false;
  engine::Ref<AudioEventSource> examine_loop_;
  mutable bool reported_empty_pick_mask_ = false;
  mutable bool reported_empty_examine_mask_ = false;

  // Areas.
  engine::Ref<Face> exit_target_;
  int pending_area_index_ = -1;
  int current_area_index_ = -1;
  bool exiting_area_ = false;
  bool entry_blocked_input_ = false;
  std::vector<engine::Ref<engine::Light>> main_lights_;
  std::vector<bool> main_light_states_;
  int saved_culling_mask_ = -1;
  bool culling_mask_saved_ = false;

  engine::Ref<SceneObjectRegistry> object_registry_;
};

}  // namespace cindral
