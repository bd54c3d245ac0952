/*
 * Moves the camera between faces and keeps the controller's current face in step, either directly,
 * through a camera move or through a transition cutscene. Pinch and double-tap handlers pick a
 * face with a ray and pass it to FocusOnFace, or go back to the parent face. FocusOnFace chooses
 * between a plain driver move and a cutscene. Cutscenes run one at a time: a request made while
 * another runs or is ending waits in a queue, and the end of one starts the next. The current
 * face, the running cutscene, its waiters and the ending flag are shared by these steps, so the
 * order in which they are set and cleared matters.
 */
#include "game/core/CindralController.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/Face.h"
#include "game/camera/FaceLink.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral {

using engine::Log;
using engine::Str;

// ---- faces and cameras ----

Face* CindralController::CurrentFace() const { return current_face_.Get(); }

// Null when there is no current face, so callers must check the result.
engine::GameObject* CindralController::CurrentFaceObject() const {
  Face* face = current_face_.Get();
  return face != nullptr ? face->GetGameObject() : nullptr;
}

// Silent assignment: no focus change, no return face and no FaceChanged event, unlike SetFace and
// AdoptCurrentFace.
void CindralController::SetCurrentFaceValue(Face* face) { current_face_ = face; }

// Looks the component up through the rig on each call, so the result follows whatever camera_rig_
// refers to now. It is null without a rig or when the rig's object has no such component.
CameraController* CindralController::GetCameraController() const {
  engine::Transform* rig = camera_rig_.Get();
  return rig != nullptr ? rig->GetGameObject()->GetComponent<CameraController>() : nullptr;
}

engine::Camera* CindralController::MainCamera() const {
  engine::Transform* rig = camera_rig_.Get();
  return rig != nullptr ? rig->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
}

// Records and announces the face but neither focuses nor unfocuses anything; callers pair it with
// Unfocus on the old face and Focus on the new one. A null face is accepted and still raises
// FaceChanged.
void CindralController::SetFace(Face* face) {
  current_face_ = face;
  // While an item is examined the return face is left alone, so it keeps the face that was current
  // before the examination moved the view.
  if (!is_examining_item_) return_face_ = face;
  if (face != nullptr) Log::Info(Str("Face: ", face->GetGameObject()->Name()), this);
  FaceChanged.Invoke(this, FaceEventArgs{face});
}

// Announces the face like SetFace but leaves return_face_ untouched and logs nothing.
void CindralController::AdoptCurrentFace(Face* face) {
  current_face_ = face;
  FaceChanged.Invoke(this, FaceEventArgs{face});
}

// Hands control from one driver to another. The old driver's handlers are removed before it is
// deactivated, so its gestures no longer reach this controller. Passing a null driver just
// detaches the old one. The face is written without FaceChanged, and counts as arrived at once
// because no move takes place.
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

// The rig must be set as well as the active driver: GetCameraController and MainCamera search from
// the rig, while MoveCameraWithinFace uses the active driver. The controller is left with no
// current face and no return face.
void CindralController::UseCameraController(CameraController* driver) {
  if (driver == nullptr) return;
  camera_rig_ = driver->GetTransform();
  return_face_.Reset();
  SetActiveCamera(driver, nullptr);
}

// Jumps to a face with no movement. False means nothing changed: the target has no face, the face
// has no view, or the driver already shows that view. Without a driver the face still changes and
// the result is true.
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

// Starts a move to the target's face and returns before it ends. True means a move or cutscene was
// requested. False does not mean the callback stayed silent: when the camera already shows the
// view and no transition point is given, the callback runs at once and the result is still false.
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
  FaceZoomView* begun = nullptr;
  // Going to the parent of a zoomed-in face leaves its zoom; going to another face that has a zoom
  // not yet entered begins it. In both cases the zoom may supply the cutscene and end transform,
  // and the move's own sound is switched off.
  if (current != nullptr && current->ParentFace() == face) {
    FaceZoomView* zoom = current->ZoomView();
    if (zoom != nullptr && zoom->IsZoomedIn()) {
      cutscene_object = zoom->BeginZoomOut(end_transform, true);
      begun = zoom;
      play_sound = false;
    }
  } else if (face != current) {
    FaceZoomView* zoom = face->ZoomView();
    if (zoom != nullptr && !zoom->IsZoomedIn()) {
      // A miniature is entered only from a face the camera has reached.
      if (current == nullptr || !current->HasCameraArrived()) return false;
      cutscene_object = zoom->BeginZoomIn(end_transform);
      begun = zoom;
      play_sound = false;
    }
  }
  engine::Cutscene* cutscene =
      cutscene_object != nullptr ? cutscene_object->GetComponent<engine::Cutscene>() : nullptr;
  // In cutscene mode only the zoom's own cutscene swaps the view, which releases what the begin
  // took: without one the input would stay blocked for good. The zoom is given up and the camera
  // moves as to any face.
  if (begun != nullptr && cutscene == nullptr && begun->ZoomMode() == FaceZoomView::kCutsceneMode) {
    Log::Info(Str("The zoom view has no cutscene for the move to '", face->GetGameObject()->Name(),
                  "'; the zoom is given up and the camera moves as to any face"),
              begun);
    begun->ResetZoom();
  }

  Face* end_face = face;
  // A zoom's cutscene takes precedence. Otherwise the current face's settings are searched for an
  // entry matching the main camera's transform and the destination's settings.
  if (cutscene == nullptr && current != nullptr && current->FocusSettings() != nullptr) {
    engine::Camera* main = engine::Camera::Main();
    const CutsceneTransition* entry = current->FocusSettings()->FindCutsceneTransition(
        main != nullptr ? main->GetTransform() : nullptr, face->FocusSettings());
    if (entry != nullptr && entry->cutscene.Get() != nullptr) {
      cutscene = entry->cutscene.Get();
      end_transform = entry->end_transform.Get();
      // An entry may name its own end face. The cutscene then finishes on that face, while
      // FaceChanging below still reports the face that was asked for.
      if (Face* listed = entry->end_face.Get()) end_face = listed;
    }
  }

  FaceChanging.Invoke(this, FaceChangingEventArgs{current, face});
  if (cutscene != nullptr) {
    // Each focus keeps its own waiter: a second one queued behind it must not take it over.
    PlayTransitionCutscene(cutscene, end_face, end_transform,
                           [callback = std::move(callback)](engine::Cutscene*) {
                             if (callback) callback();
                           });
    return true;
  }

  // The move ends later, when the face may already be destroyed, so a checked reference is
  // captured instead of a raw pointer.
  engine::Ref<Face> arriving = face;
  driver->MoveToFace(
      view, fast,
      [callback = std::move(callback), arriving] {
        if (callback) callback();
        if (Face* f = arriving.Get()) f->OnCameraArrived();
      },
      transition_point, play_sound);
  // On a plain move the new face becomes current as soon as the move starts, and OnCameraArrived
  // follows at its end. That gap is why the zoom-in above asks HasCameraArrived and not just which
  // face is current. With a cutscene the current face changes at the end instead.
  if (current != nullptr) current->Unfocus();
  face->Focus();
  SetFace(face);
  return true;
}

// The face stays the same, so no face event is raised. With no active driver or no target the
// callback is dropped without being called.
void CindralController::MoveCameraWithinFace(engine::Transform* target,
                                             MoveFinishedHandler callback) {
  CameraController* driver = active_camera_controller_.Get();
  if (driver == nullptr || target == nullptr) return;
  driver->MoveWithinFace(std::move(callback), target->Position());
}

// True means the request was accepted, not that it plays now. If A is running and B then C are
// asked for, both return true; the log reports 0 before B and 1 before C, and they play in that
// order. The callback receives the cutscene, or null if it was destroyed or could not be started
// from the queue.
bool CindralController::PlayTransitionCutscene(engine::Cutscene* cutscene, Face* face,
                                               engine::Transform* end_transform,
                                               CutsceneCallback callback) {
  // Refused, but never silently: whoever waits for the callback would otherwise wait for good
  // without a word.
  if (cutscene == nullptr || face == nullptr) {
    Log::Warning(Str("A transition cutscene request without ",
                     cutscene == nullptr ? "a cutscene" : "an end face", " is ignored"),
                 this);
    return false;
  }
  // A running cutscene destroyed with its scene never ends: those behind it go first.
  DropVanishedCutscene();
  // Dropping a vanished cutscene may leave older requests with nothing to wait for. They are
  // started here so that the new request cannot overtake them; the running cutscene is then read
  // afresh below.
  if (!cutscene_ending_ && running_cutscene_.Get() == nullptr) StartQueuedCutscene();
  if (engine::Cutscene* running = running_cutscene_.Get(); running != nullptr || cutscene_ending_) {
    Log::Info(Str("The transition cutscene ", cutscene->GetGameObject()->Name(),
                  " waits its turn behind ",
                  running != nullptr ? running->GetGameObject()->Name() : std::string("the one ending"),
                  " (", queued_cutscenes_.size(), " before it in the queue)"),
              this);
    queued_cutscenes_.push_back({cutscene, face, end_transform, std::move(callback)});
    return true;
  }
  return StartTransitionCutscene(cutscene, face, end_transform, std::move(callback));
}

// Entries whose cutscene was destroyed while waiting appear as null, so positions match the queue.
std::vector<engine::Cutscene*> CindralController::QueuedCutscenes() const {
  std::vector<engine::Cutscene*> queued;
  for (const QueuedCutscene& entry : queued_cutscenes_) queued.push_back(entry.cutscene.Get());
  return queued;
}

// Callers make sure that nothing is running and that cutscene and face are not null. The driver
// and view are checked before any state changes, so on false the callback has not been stored and
// the caller still has to answer it.
bool CindralController::StartTransitionCutscene(engine::Cutscene* cutscene, Face* face,
                                                engine::Transform* end_transform,
                                                CutsceneCallback callback) {
  CameraController* driver = GetCameraController();
  engine::Camera* view = face->ViewCamera();
  if (driver == nullptr || view == nullptr) {
    // Nothing would hand the camera back, and input would stay blocked.
    Log::Error(Str("The transition cutscene ", cutscene->GetGameObject()->Name(),
                   " needs the camera driver and a face with a view"),
               this);
    return false;
  }
  running_cutscene_ = cutscene;
  SetCutscenePlaying(true);
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  if (callback) cutscene_callbacks_.push_back(std::move(callback));
  // Held apart from current_face_ because the old face stays current until the cutscene ends.
  pending_face_ = face;
  cutscene->Play();
  engine::Ref<Face> arriving = face;
  engine::Ref<engine::Cutscene> started = cutscene;
  driver->FollowCutscene(cutscene, view, end_transform, [this, arriving, started] {
    // A follow replaced after its cutscene already handed over belongs to nobody now.
    if (running_cutscene_.Get() != started.Get()) return;
    OnTransitionCutsceneFinished();
    if (Face* f = arriving.Get()) f->OnCameraArrived();
    // The flag stays set through the waiters' callbacks and the arrival, so cutscenes they request
    // are queued rather than started in the middle of the handover. It must be cleared before
    // StartQueuedCutscene, whose loop does nothing while it is set.
    cutscene_ending_ = false;
    StartQueuedCutscene();
  });
  FaceChanging.Invoke(this, FaceChangingEventArgs{current_face_.Get(), face});
  return true;
}

// Swaps the focus to the pending face, then releases the running state, then tells the waiters.
// They therefore see the new current face and the playing state already switched off.
void CindralController::OnTransitionCutsceneFinished() {
  cutscene_ending_ = true;
  engine::Screen::SetSleepTimeout(engine::Screen::kSystemSetting);
  if (Face* current = current_face_.Get()) current->Unfocus();
  Face* pending = pending_face_.Get();
  if (pending != nullptr) pending->Focus();
  SetFace(pending);
  pending_face_.Reset();
  // The list is emptied before anything is called, so these waiters cannot be called again for a
  // later cutscene.
  std::vector<CutsceneCallback> callbacks = std::move(cutscene_callbacks_);
  cutscene_callbacks_.clear();
  // Pointer and name are taken before the reference is reset, since the callbacks, the warning and
  // the CutsceneFinished event still need them.
  engine::Cutscene* cutscene = running_cutscene_.Get();
  std::string name = cutscene != nullptr ? cutscene->GetGameObject()->Name() : std::string();
  running_cutscene_.Reset();
  SetCutscenePlaying(false);
  if (callbacks.empty())
    Log::Warning(Str("The transition cutscene ", name, " ended with nobody waiting"), this);
  for (auto& callback : callbacks) callback(cutscene);
  CutsceneFinished.Invoke(this, CutsceneEventArgs{name});
}

// Tries entries from the front until one starts. A successful start sets running_cutscene_, which
// ends the loop; an entry that fails is answered with null and the next one is tried.
void CindralController::StartQueuedCutscene() {
  while (!queued_cutscenes_.empty() && running_cutscene_.Get() == nullptr && !cutscene_ending_) {
    // The entry is taken out of the queue before it is started or answered, because a callback may
    // add new requests to the same vector.
    QueuedCutscene next = std::move(queued_cutscenes_.front());
    queued_cutscenes_.erase(queued_cutscenes_.begin());
    engine::Cutscene* cutscene = next.cutscene.Get();
    Face* face = next.face.Get();
    CutsceneCallback callback = std::move(next.callback);
    if (cutscene == nullptr || face == nullptr) {
      Log::Warning("A queued transition cutscene (or its end face) was destroyed while waiting",
                   this);
    } else if (StartTransitionCutscene(cutscene, face, next.end_transform.Get(), callback)) {
      continue;
    }
    // Its asker was told the start was taken: it hears the end now, without a cutscene, rather
    // than wait for good (a graph step would be saved waiting and started again at every load).
    if (callback) callback(nullptr);
  }
}

// Detects a destroyed cutscene by the playing flag still being set while the reference is empty.
// During a normal ending the reference is also empty, hence the check of cutscene_ending_.
void CindralController::DropVanishedCutscene() {
  if (cutscene_ending_ || !cutscene_playing_ || running_cutscene_.Get() != nullptr) return;
  Log::Warning("The transition cutscene was destroyed while it played; its waiters hear its end",
               this);
  // Left here, they would be called at the end of the next cutscene as if it were theirs.
  std::vector<CutsceneCallback> callbacks = std::move(cutscene_callbacks_);
  cutscene_callbacks_.clear();
  pending_face_.Reset();
  SetCutscenePlaying(false);
  engine::Screen::SetSleepTimeout(engine::Screen::kSystemSetting);
  // Called last, when the playing state is already cleared, so a waiter that asks for another
  // cutscene can have it started at once.
  for (auto& callback : callbacks) callback(nullptr);
}

void CindralController::Back() {
  if (back_handler_) {
    back_handler_(false);
    return;
  }
  GoBack(false);
}

// Tries the ways back in order and stops at the first that applies: an installed handler, the
// parent face, closing an examined item, then the panel for leaving the area. Without a current
// face nothing after the handler is tried.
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
      // The move plays its own sound only if no back sound was played above, so the two are not
      // heard together.
      FocusOnFace(parent->GetGameObject(), nullptr, true, point, !has_sound);
    }
    // Applied after the move has been requested, with the factor of the face being left.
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
  // The panel is offered only on the area's first face, when it is not already showing and the
  // area allows it. A missing area or panel ends the gesture quietly.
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

// Walks the hits from nearest to farthest and returns the first usable face. Colliders without a
// face, locked faces and faces seen from a wrong angle are passed through, so a face behind them
// can still be chosen. A blocking puzzle item ends the search with null.
engine::GameObject* CindralController::PickFace(const engine::Ray& ray,
                                                const engine::Camera* camera) const {
  // The viewing angle is judged by the camera's forward direction, so it does not vary with where
  // on the screen the finger is; the ray's direction serves when there is no camera.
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
      // A collider without a face of its own can stand in for one through a link.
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
  // Ratios from 0.7 to 1.5 do nothing, so a slight pinch does not change the face: 1.6 zooms in,
  // 1.2 is ignored, 0.6 goes back.
  if (args.ratio > 1.5f) {
    if (args.touch0 == nullptr || args.touch1 == nullptr) return;
    engine::Camera* camera = args.touch0->Camera();
    if (camera == nullptr) camera = engine::Camera::Main();
    if (camera == nullptr) return;
    // Aims halfway between the fingers: touches at (100, 200) and (300, 400) give (200, 300).
    engine::Vector2 middle = (args.touch0->PixelPosition() + args.touch1->PixelPosition()) * 0.5f;
    engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(middle.x, middle.y, 0.0f));
    if (engine::GameObject* picked = PickFace(ray, camera))
      FocusOnFace(picked, nullptr, false, nullptr, true);
  } else if (args.ratio < 0.7f) {
    Back();
  }
}

// Zooms in only when both taps pick the same face. The first tap is tested with the ray stored in
// the arguments, the second with a ray built from the touch's present position.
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
  // The driver is asked last, after the other conditions hold, and can still refuse the zoom for
  // this view.
  if (driver != nullptr && face != nullptr && driver->TryDoubleTapZoom(face->ViewCamera()))
    FocusOnFace(second, nullptr, false, nullptr, true);
}

}  // namespace cindral
