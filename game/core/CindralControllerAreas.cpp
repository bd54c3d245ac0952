/*
 * Takes the player from the hub scene into a streamed area scene and back behind a screen fade. An
 * entry runs EnterSubLevel, OnSubLevelFadedOut, then OnSubLevelSceneLoaded; an exit runs
 * ExitSubLevel, then OnSubLevelExitFadedOut, which calls LeaveAreaState. Between these callbacks
 * the state sits in pending_area_index_ (an entry is running), current_area_index_ (inside an
 * area) and exiting_area_, with -1 meaning none for both indices. Input is blocked by a counter,
 * so a path that raises it has to see it lowered once. The other methods mostly relay questions
 * and requests to the SubLevelManager and tolerate its absence.
 */
#include "game/core/CindralController.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/camera/CameraAngleVisibility.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/Face.h"
#include "game/core/FadeManager.h"
#include "game/core/SubLevelManager.h"
#include "game/mechanisms/scene/AreaCompleteScreen.h"
#include "game/mechanisms/scene/PostEffectTransition.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"
#include "game/scenefx/views/CameraTextureToggle.h"

namespace cindral {

using engine::Log;
using engine::Str;

namespace {

// One key for the Show and Hide calls below, so that the Show made on leaving an area matches the
// Hide made on entering it.
const std::string& ControllerKey() { return VisibilityController::GetKey<CindralController>(); }

}  // namespace

// Rebuilds the list of hub lights that an area entry switches off. main_lights_ and
// main_light_states_ are parallel: index i in one belongs to index i in the other, so they are
// cleared and filled together.
void CindralController::CollectMainLights() {
  main_lights_.clear();
  main_light_states_.clear();
  engine::GameObject* marker = area_marker_.Get();
  // A mask with just the marker's layer set: layer 5 gives 32. A light is left out when its
  // culling mask equals this exactly, so a light with mask 33, which reaches layer 0 as well, is
  // still collected. Without a marker the 0 is not compared.
  int marker_bit = marker != nullptr ? 1 << marker->Layer() : 0;
  engine::Scene* own = GetGameObject()->GetScene();
  for (engine::Light* light : engine::FindObjectsOfType<engine::Light>(true)) {
    // The marker's own light and lights of other scenes are not the hub's.
    if (marker != nullptr && light->CullingMask() == marker_bit) continue;
    if (light->GetGameObject()->GetScene() != own) continue;
    main_lights_.push_back(light);
    // Recorded for lights that are off too, so that RestoreMainLights does not switch on a light
    // the hub had off.
    main_light_states_.push_back(light->GetGameObject()->ActiveSelf());
  }
}

// ---- areas ----

void CindralController::EnterSubLevelBlack(const std::string& name, float time) {
  EnterSubLevel(name, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), time);
}

// Starts an entry: the scene load and the fade-out run side by side, and their callbacks carry on
// from here. Returns with nothing changed when the manager is missing, the name is unknown or
// another area is in play.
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
  // One area change at a time, because the steps share a single pending and a single current
  // index. Going straight from one area to another is refused too: current_area_index_ stays set
  // until the exit is through.
  if (pending_area_index_ != -1 || current_area_index_ != -1 || exiting_area_) {
    Log::Error(Str("The area '", name, "' cannot be entered while another area is ",
                   current_area_index_ != -1 ? "current" : "changing"),
               this);
    return;
  }
  // Set before the load starts, because OnSubLevelSceneLoaded treats -1 as a load without an
  // entry, and AbandonEntry looks the name up by this index.
  pending_area_index_ = index;
  if (name == finale_area_name_) {
    // The hub's own finale props go while the finale area is current.
    for (LevelSceneInfo* marker : engine::FindObjectsOfType<LevelSceneInfo>()) {
      if (marker->GetGameObject() != GetGameObject() && !marker->IsArea())
        marker->GetGameObject()->SetActive(false);
    }
  }
  ++input_block_count_;
  // Remembers that the entry owes one UnblockInput, so AbandonEntry knows whether to pay it.
  // OnSubLevelSceneLoaded clears the flag when it hands the release to the fade-in.
  entry_blocked_input_ = true;
  // The callbacks hold a Ref and test it, as they may run after the controller has been destroyed.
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
  // Raised once the load has started and a fade manager exists, so listeners hear nothing of an
  // entry that was turned down earlier.
  SubLevelLoading.Invoke(this, SubLevelEventArgs{name});
  fade->FadeOut(
      [self] {
        if (CindralController* c = self.Get()) c->OnSubLevelFadedOut();
      },
      false, nullptr, fade_colour, fade_time);
}

// Undoes an entry wherever it stopped. The culling mask and the input block are given back only if
// this entry had taken them. A fade-out that still completes afterwards finds pending_area_index_
// at -1 and does nothing.
void CindralController::AbandonEntry(const std::string& why) {
  SubLevelManager* areas = SubLevels();
  // Read before the index is reset, since the name is looked up by it.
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
  // A screen that is not clear is uncovered with a zero-length fade, so a failed entry does not
  // leave the player behind the cover.
  if (FadeManager* fade = FadeManager::Instance(); fade != nullptr && !fade->IsClear())
    fade->FadeIn(0.0f);
}

// Runs when the cover is complete, and returns at once if the entry was abandoned during the fade.
// The scene activated here reports back through OnSubLevelSceneLoaded, which restores the culling
// mask saved below.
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
    // A mask of 0 selects no layer. culling_mask_saved_ goes with it, so that a restore is not
    // made from a mask that was not taken.
    camera->SetCullingMask(0);
  }
  if (GogglesController* goggles = GogglesController::Instance()) goggles->Deactivate(false);
  // The listeners have run and the goggles are off before the new scene wakes up.
  areas->ActivateLoadedScene();
  // The screen is covered: draw the warm-up now, out of sight.
  if (CameraTextureToggle* warm_up = CameraTextureToggle::Instance()) warm_up->Show();
}

// Makes the loaded scene the current area while the cover is still down: lights, camera, events,
// marker and, last, the fade-in. It also runs for a load that failed, which LastLoadFailed tells
// apart.
void CindralController::OnSubLevelSceneLoaded() {
  // Done ahead of the early returns, so that no outcome leaves the camera drawing nothing.
  if (culling_mask_saved_) {
    if (engine::Camera* camera = MainCamera()) camera->SetCullingMask(saved_culling_mask_);
    culling_mask_saved_ = false;
  }
  // Can be reached when the entry was abandoned while its load was still running.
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
  // From here the area counts as current. The index moves over before the pending one is cleared,
  // since it is copied from it.
  current_area_index_ = pending_area_index_;
  pending_area_index_ = -1;
  allow_camera_drag_ = true;

  for (size_t i = 0; i < main_lights_.size(); ++i) {
    engine::Light* light = main_lights_[i].Get();
    if (light == nullptr) continue;
    // Taken again at each entry, so leaving restores what the hub had at this moment and not what
    // CollectMainLights saw. A destroyed light is skipped without shifting the index pairs.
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
  // An area without scene data goes by its scene name, and the first face, cutscene and camera
  // start below are then null.
  std::string area_name = data != nullptr ? data->AreaName() : scene_name;
  if (HudRoot* hud = HudRoot::Instance()) hud->ShowCaption(area_name, false);
  areas->MarkVisited(current_area_index_);

  Face* first = data != nullptr ? data->FirstFace() : nullptr;
  engine::Cutscene* intro = data != nullptr ? data->IntroCutscene() : nullptr;
  engine::Transform* start = data != nullptr ? data->CameraStart() : nullptr;
  CameraController* driver = active_camera_controller_.Get();
  engine::Ref<CindralController> self(this);
  // Holds its own copy of the name, because the end of a camera move may call it after this method
  // has returned.
  auto raise_ready = [self, area_name] {
    if (CindralController* c = self.Get()) {
      Log::Info(Str("The area ", area_name, " is ready"), c);
      c->SubLevelReady.Invoke(c, SubLevelEventArgs{area_name});
    }
  };
  // An area shown at once is ready right after it is reported loaded, so the events keep
  // their order whichever first view the area has.
  bool ready_now = false;
  // Resuming in the finale sets the face directly, with no cutscene and no camera move.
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
    // FocusOnFace may call back before it returns or frames later. An early callback finds loaded
    // false and just sets called; ready_now then becomes true and Ready goes out below, after
    // SubLevelLoaded. A late callback finds loaded true and raises Ready itself. The flags are
    // shared pointers because the callback can outlive this call.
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
    // data needs no test here: start and first are non-null in this branch, and both came from it.
    if (CameraController* main = GetCameraController()) main->SetSpeedFactor(data->CameraSpeed());
  } else {
    // The remaining cases, among them an area without a first face, for which the current face
    // stays as it was.
    if (first != nullptr) SetCurrentFace(first->GetGameObject());
    ready_now = true;
  }

  // Carries the scene name, while SubLevelReady carries the area's own name: "Garden" and "The
  // Garden" in the tests.
  SubLevelLoaded.Invoke(this, SubLevelEventArgs{scene_name});
  if (ready_now) raise_ready();
  if (SaveSlotManager* slots = SaveSlotManager::Instance())
    slots->SetLevelIndex(current_area_index_);
  SetAreaHiddenObjectsVisible(false);

  // Start values that reach PlaceAreaMarker unchanged if GetMarkerAngle fills in nothing.
  engine::Transform* reference = nullptr;
  float threshold = 0.0f;
  areas->GetMarkerAngle(current_area_index_, reference, threshold);
  engine::Transform* pose = areas->GetMarkerPose(current_area_index_);
  PlaceAreaMarker(pose, reference, threshold);
  // Without a pose the marker is hidden, not shown at the identity transform that PlaceAreaMarker
  // has just given it.
  SetAreaMarkerVisible(pose != nullptr);

  if (CrossSceneEventManager* events = CrossSceneEventManager::Instance()) events->DeliverPending();

  // The input block now belongs to the fade-in, which releases it when it ends. The counter itself
  // is not lowered yet, so input stays blocked while the picture appears.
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

// Moves the one shared marker to an area's pose, or to the identity transform for a null pose, as
// LeaveAreaState does for the hub. Local values are copied, so the marker's own parent decides
// where it ends up in the world.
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
  // Updated for a null pose as well, so that the marker does not keep a reference transform from
  // an area being unloaded.
  if (auto* angle = marker->GetComponent<CameraAngleVisibility>()) {
    angle->SetReference(reference);
    angle->SetThreshold(threshold);
  }
}

// Called with false on entering an area and with true on leaving it. Objects destroyed in the
// meantime are skipped.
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

// Goes through the marker's VisibilityController and does nothing if it has none; the object's
// active flag is not touched.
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

// Starts the way out and leaves the rest to OnSubLevelExitFadedOut. A repeated call during the
// exit returns before the counter is raised, so the block is counted once.
void CindralController::ExitSubLevel(const engine::Color& fade_colour, float time) {
  if (exiting_area_) return;
  if (current_area_index_ == -1) {
    Log::Warning("ExitSubLevel outside an area is ignored", this);
    return;
  }
  exiting_area_ = true;
  ++input_block_count_;
  SubLevelManager* areas = SubLevels();
  // The face where the player comes out: the one the manager gives for this area, or else the
  // hub's own first face.
  Face* exit = areas != nullptr ? areas->GetExitFace(current_area_index_) : nullptr;
  if (exit == nullptr) {
    LevelSceneInfo* own = OwnAreaData();
    exit = own != nullptr ? own->FirstFace() : nullptr;
  }
  // Kept in a member for the faded-out step, which picks the camera target from it.
  exit_target_ = exit;
  Log::Info(Str("Leaving the area ", CurrentAreaSceneName()), this);
  FadeManager* fade = FadeManager::EnsureInstance();
  if (fade == nullptr) {
    // Without a fade the second half runs at once; it also releases the input block and clears
    // exiting_area_.
    OnSubLevelExitFadedOut();
    return;
  }
  engine::Ref<CindralController> self(this);
  fade->FadeOut(
      [self] {
        if (CindralController* c = self.Get()) c->OnSubLevelExitFadedOut();
      },
      false, nullptr, fade_colour, time);
  // Plays while the screen fades out; OnSubLevelExitFadedOut resets it under the cover.
  if (PostEffectTransition* transition = area_transition_effect_.Get())
    transition->StartTransition(transition->LevelExitTransition());
}

// Switches back to the hub under the cover. Whatever is looked up by current_area_index_ (exit
// camera point and speed, area name) has to come before LeaveAreaState, which unloads the scene
// and sets the index to -1.
void CindralController::OnSubLevelExitFadedOut() {
  if (SaveManager* saves = SaveManager::Instance()) saves->WaitForWriter();
  HudRoot* hud = HudRoot::Instance();
  if (WorldSpaceUiPanel* panel = hud != nullptr ? hud->CurrentPanel() : nullptr) {
    // The panel's save request is still pending: the area is left saved.
    if (panel->Requested()) {
      // Saved while the slot manager's level index still names the area; LeaveAreaState sets it to
      // -1 further down.
      if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->SaveNow();
    }
    panel->SetRequested(false);
  }
  SubLevelManager* areas = SubLevels();
  Face* exit = exit_target_.Get();
  Face* parent = exit != nullptr ? exit->FindParentFace() : nullptr;
  CameraController* driver = active_camera_controller_.Get();
  // The camera is put at the exit face's view camera and then moves to the parent face, so the
  // parent becomes the current face and not the exit face itself.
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
  // Raised before the unload, despite its name: listeners still find the area current. An entry
  // started from such a listener is refused, as the exit is not over.
  SubLevelUnloaded.Invoke(this, SubLevelEventArgs{name});
  LeaveAreaState();

  if (PostEffectTransition* transition = area_transition_effect_.Get()) transition->ResetEffects();
  // Pays back the block taken in ExitSubLevel. Input returns as the fade-in begins, unlike on
  // entry, where it waits for the end.
  UnblockInput();
  if (FadeManager* fade = FadeManager::Instance()) fade->FadeIn(nullptr, false, nullptr, 1.5f);
  exiting_area_ = false;
}

// The part shared by the faded and the immediate exit: unloads the area and reverses what the
// entry changed in the hub.
void CindralController::LeaveAreaState() {
  if (SubLevelManager* areas = SubLevels(); areas != nullptr && current_area_index_ != -1)
    areas->UnloadSubLevelScene(current_area_index_);
  current_area_index_ = -1;
  // The hub's scene takes over as the active one, since the area's scene is on its way out.
  engine::SceneManager::SetActiveScene(GetGameObject()->GetScene());
  SetAreaHiddenObjectsVisible(true);
  PlaceAreaMarker(nullptr, nullptr, 0.0f);
  SetAreaMarkerVisible(true);
  RestoreMainLights();
  // -1 stands for the hub, outside an area.
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->SetLevelIndex(-1);
}

// Puts the hub's lights back as they were at the entry. With a lamp on and a spare light off the
// states are {true, false}, so the spare stays off.
void CindralController::RestoreMainLights() {
  for (size_t i = 0; i < main_lights_.size(); ++i) {
    if (engine::Light* light = main_lights_[i].Get())
      light->GetGameObject()->SetActive(main_light_states_[i]);
  }
}

// Leaves without a fade, an input block or a camera move. The current face and the camera pose
// stay as they are, so a caller that needs them in the hub has to set them.
void CindralController::ExitSubLevelImmediate() {
  if (current_area_index_ == -1) return;
  SubLevelUnloaded.Invoke(this, SubLevelEventArgs{CurrentAreaSceneName()});
  LeaveAreaState();
}

// Covers the screen at once and fades in on the cutscene. The callback goes one of two ways: to
// PlayTransitionCutscene if that takes the cutscene, or, if there is none or it is refused, it is
// called here with null.
void CindralController::BeginLevelExitFade(engine::Transform* snap_point, Face* end_face,
                                           engine::Cutscene* cutscene, CutsceneCallback callback) {
  ++input_block_count_;
  CameraController* driver = active_camera_controller_.Get();
  if (driver != nullptr && snap_point != nullptr) driver->SnapTo(snap_point);
  // A caller that passes no cutscene gets the current area's intro, if it has one.
  if (cutscene == nullptr) {
    SubLevelManager* areas = SubLevels();
    LevelSceneInfo* data = areas != nullptr ? areas->GetAreaData(current_area_index_) : nullptr;
    if (data != nullptr) cutscene = data->IntroCutscene();
  }
  bool taken = cutscene != nullptr && PlayTransitionCutscene(cutscene, end_face, nullptr, callback);
  engine::Ref<CindralController> self(this);
  if (FadeManager* fade = FadeManager::EnsureInstance()) {
    // The cover is set in one step with no fade-out before it, so the camera's jump above is
    // hidden.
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

// Loads an area ahead of time with no callback and no pending entry, so OnSubLevelSceneLoaded does
// not run for it. A missing manager gives index -1, which also guards the dereference.
void CindralController::LoadSubLevel(const std::string& name) {
  SubLevelManager* areas = SubLevels();
  int index = areas != nullptr ? areas->IndexOf(name) : -1;
  if (index >= 0) areas->LoadSubLevelScene(index, nullptr, true);
}

void CindralController::SetSubLevelStreamingPriority(bool playing) {
  SubLevelManager::SetStreamingPriority(playing);
}

// The event goes out even without a manager and whether or not the lock changed something.
// UnlockSubLevel works the same way.
void CindralController::LockSubLevel(const std::string& name) {
  if (SubLevelManager* areas = SubLevels()) areas->Lock(name);
  SubLevelLocked.Invoke(this, SubLevelEventArgs{name});
}

void CindralController::UnlockSubLevel(const std::string& name) {
  if (SubLevelManager* areas = SubLevels()) areas->Unlock(name);
  SubLevelUnlocked.Invoke(this, SubLevelEventArgs{name});
}

// Asks again, with priority, for the area the current face names. A face with an empty name has
// nothing to preload and is skipped.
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

// True without a manager, so that a caller waiting after UnloadAllSubLevels does not wait for
// ever.
bool CindralController::SubLevelsUnloaded() const {
  SubLevelManager* areas = SubLevels();
  return areas == nullptr || areas->IsUnloadDone();
}

bool CindralController::IsSubLevelLoadable(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr && areas->IsLoadable(name);
}

// Also false for an unknown name or a missing manager, so a false result does not prove that the
// area was reached. IsSubLevelUnlocked has the same limit.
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

// Wider than its name: an area that is unlocked but was not entered yet counts as well.
bool CindralController::IsSubLevelVisited(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr && areas->IsUnlockedOrVisited(name);
}

bool CindralController::IsSubLevelSceneReady(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  return areas != nullptr && areas->IsSceneReady(name);
}

// Gives no value without a manager, for an unknown name and for an entry whose achievement record
// is empty, so a caller that gets a value has something in it to show.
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

// A missing manager or an unknown name gives a default-constructed reference, not an error.
AudioEventReference CindralController::GetSubLevelAudio(const std::string& name) const {
  SubLevelManager* areas = SubLevels();
  const SubLevelEntry* entry = areas != nullptr ? areas->FindEntry(name) : nullptr;
  return entry != nullptr ? entry->sound : AudioEventReference();
}

// This getter and the three after it return a default-constructed reference when there is no
// manager.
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

// Outside an area this is the hub's scene name, not an empty string, so a non-empty result does
// not mean that an area is current.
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

// Null is accepted: the entry and exit steps test the reference before they use it.
void CindralController::SetTransitionEffect(PostEffectTransition* transition) {
  area_transition_effect_ = transition;
}

// Pairs with NotifyAreaCompleteClosed: this call raises the input counter and that one lowers it.
// A shown screen whose closing is not reported leaves input blocked.
void CindralController::NotifyAreaCompleteShown(const std::string& name) {
  ++input_block_count_;
  AreaCompleteShown.Invoke(this, SubLevelEventArgs{name});
}

// Input and HUD are back before the event goes out, so a listener that blocks or hides them again
// is not overruled.
void CindralController::NotifyAreaCompleteClosed(const std::string& name) {
  UnblockInput();
  ShowHud();
  AreaCompleteClosed.Invoke(this, SubLevelEventArgs{name});
}

}  // namespace cindral
