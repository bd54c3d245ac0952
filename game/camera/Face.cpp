/*
 * Runs a view that the player can focus, with its colliders, hint, lock and parent. Awake settles
 * the parent, the camera view and the colliders, which stay off until a face listing this one as a
 * child is focused. A visit then goes through Focus, OnCameraArrived and Unfocus, and focused_ and
 * has_camera_arrived_ record how far it has come. The lock and, if asked for, the parent are
 * written to and restored from a saved state.
 */
#include "game/camera/Face.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/FaceLink.h"
#include "game/camera/FaceSavedState.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/mechanisms/FaceAnchorList.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

using engine::Vector3;

void Face::Awake() {
  SaveableBehaviour::Awake();
  CheckParentChain();
  ChooseView();
  CollectColliders();
  if (collect_faces_on_layer_) CollectFacesOnLayer();
}

void Face::CheckParentChain() {
  // Going back from a face that is its own ancestor would never leave the loop.
  size_t steps = 0;
  for (const Face* f = parent_face_.Get(); f != nullptr; f = f->parent_face_.Get()) {
    // The step limit catches loops that this face leads into without being part of them: if its
    // parent is B, and B and C are each other's parents, the walk never meets this face again.
    if (f != this && ++steps <= kMaxParentChain) continue;
    engine::Log::Error(
        engine::Str("Configuration error in ", GetGameObject()->Path(), "#Face, field ParentFace: ",
                    f == this ? "the face is its own parent or ancestor"
                              : "the parents do not end",
                    "; it is used without a parent"),
        this);
    parent_face_.Reset();
    // Without this, FindParentFace would go on to the anchor list and could still come up with a
    // parent.
    should_have_parent_face_ = false;
    return;
  }
}

// Chooses without changing anything, so FindViewCamera can use it too. A single view is taken for
// any screen; among several, the first that suits the screen wins, or else the first of all.
CameraLimits* Face::ChosenView() const {
  std::vector<CameraLimits*> candidates =
      GetGameObject()->GetComponentsInChildren<CameraLimits>(/*include_inactive=*/true);
  if (candidates.empty()) return nullptr;
  if (candidates.size() == 1) return candidates.front();
  // Several variants: the one for this kind of screen.
  bool phone = GraphicsQualitySettings::Current().is_phone;
  for (CameraLimits* candidate : candidates)
    if (candidate->MobileCamera() == phone) return candidate;
  return candidates.front();
}

void Face::ChooseView() {
  CameraLimits* chosen = ChosenView();
  if (chosen == nullptr) return;
  std::vector<CameraLimits*> candidates =
      GetGameObject()->GetComponentsInChildren<CameraLimits>(/*include_inactive=*/true);
  if (candidates.size() > 1) {
    // Several variants: only the chosen one stays active.
    for (CameraLimits* candidate : candidates)
      if (candidate->GetGameObject() != GetGameObject())
        candidate->GetGameObject()->SetActive(false);
    // Switched on after the others went off, so it ends up active even if it shares its object
    // with another variant. A variant on the face's own object is not switched off above, as that
    // would turn off the face itself.
    chosen->GetGameObject()->SetActive(true);
  }
  focus_settings_ = chosen;
}

// Gathers the colliders that lead to this face: its own and those of the face links below it. They
// start disabled, and the focus of a face that lists this one as a child enables them.
void Face::CollectColliders() {
  for (engine::Collider* collider : GetComponents<engine::Collider>())
    face_colliders_.push_back(collider);
  for (FaceLink* link : GetGameObject()->GetComponentsInChildren<FaceLink>(true)) {
    for (engine::Collider* collider : link->GetComponents<engine::Collider>())
      face_colliders_.push_back(collider);
  }
  SetFaceCollidersEnabled(false);
}

// Adds to the child faces already listed. The search returns inactive faces as well, and the scene
// check keeps out those of other loaded scenes.
void Face::CollectFacesOnLayer() {
  int layer = GetGameObject()->Layer();
  for (Face* other : engine::FindObjectsOfType<Face>(/*include_inactive=*/true)) {
    if (other->GetGameObject() == GetGameObject()) continue;
    if (other->GetGameObject()->GetScene() != GetGameObject()->GetScene()) continue;
    if (other->GetGameObject()->Layer() != layer) continue;
    child_faces_.push_back(other->GetTransform());
  }
}

void Face::SetFaceCollidersEnabled(bool enabled) {
  for (const auto& entry : face_colliders_)
    if (engine::Collider* collider = entry.Get()) collider->SetEnabled(enabled);
}

void Face::Start() {
  // Enabled only while focused; a face focused before its start stays enabled.
  if (!focused_) SetEnabled(false);
  hint_ = GetComponent<HintLink>();
  // A Lock before this point finds no hint to switch off, because hint_ is still empty, so the
  // lock is checked here again.
  HintManager* hints = HintManager::Instance();
  if (hint_.Get() != nullptr && hints != nullptr && !locked_)
    hints->SetPuzzleActive(hint_.Get(), true);
}

// The face is enabled from Focus on, so this can retire the hint while the camera is still on its
// way. After that the hint is no longer available, and later frames stop at the second check.
void Face::Update() {
  HintLink* hint = hint_.Get();
  HintManager* hints = HintManager::Instance();
  if (!Enabled() || hint == nullptr || hints == nullptr) return;
  if (!hints->IsHintAvailable(hint)) return;
  // The hint stays until the goggles are active too, so this is tried again each frame.
  if (hint_needs_eyepiece_) {
    GogglesController* goggles = GogglesController::Instance();
    if (goggles == nullptr || !goggles->IsActive()) return;
  }
  // Reaching the face retires the hint that leads to it.
  hints->SetPuzzleActive(hint, false);
  hints->SetHintAvailable(hint, false);
}

void Face::SetChildCollidersEnabled(bool enabled) {
  for (const auto& entry : child_faces_) {
    engine::Transform* child = entry.Get();
    if (child == nullptr) continue;
    if (Face* face = child->GetGameObject()->GetComponent<Face>())
      face->SetFaceCollidersEnabled(enabled);
  }
}

// Tells the listed objects that carry a PuzzleItem whether the camera is at this face. Empty
// entries and objects without one are skipped.
void Face::NotifyPuzzleItems(bool arrived) {
  for (const auto& entry : puzzle_objects_) {
    engine::Transform* object = entry.Get();
    if (object == nullptr) continue;
    if (PuzzleItem* item = object->GetGameObject()->GetComponent<PuzzleItem>())
      item->OnFaceArrived(arrived);
  }
}

// Opens the way to the child faces and starts a visit. Listeners of OnFocused run before the flags
// below change, so they still see the earlier arrived state.
void Face::Focus() {
  SetChildCollidersEnabled(true);
  OnFocused.Invoke(this, {});
  if (GogglesController* goggles = GogglesController::Instance())
    goggles->SetOverlayValue(goggles_overlay_value_);
  if (!preload_sub_level_.empty()) {
    if (CindralController* controller = CindralController::Instance())
      controller->RequestSubLevelPreload(preload_sub_level_, true);
  }
  // Until OnCameraArrived sets this again, Contains refuses the puzzle objects, unless the face
  // contains everything.
  has_camera_arrived_ = false;
  // Start reads this flag, so a face focused before its first frame is not disabled again.
  focused_ = true;
  SetEnabled(true);
}

// Undoes Focus and sets the overlay back to 1. The puzzle items are told of the departure even if
// the camera never arrived.
void Face::Unfocus() {
  SetChildCollidersEnabled(false);
  NotifyPuzzleItems(false);
  OnUnfocused.Invoke(this, {});
  if (GogglesController* goggles = GogglesController::Instance()) goggles->SetOverlayValue(1.0f);
  has_camera_arrived_ = false;
  focused_ = false;
  SetEnabled(false);
}

void Face::OnCameraArrived() {
  // Set before the notifications, so an item that asks Contains in response already gets the right
  // answer.
  has_camera_arrived_ = true;
  NotifyPuzzleItems(true);
  OnArrived.Invoke(this, {});
}

// contains_all_ is checked first and so accepts a null object, and any object before the camera
// arrives. Otherwise the object itself must be listed; a child of a listed object does not count.
bool Face::Contains(const engine::GameObject* object) const {
  if (contains_all_) return true;
  if (object == nullptr || !has_camera_arrived_) return false;
  return std::any_of(puzzle_objects_.begin(), puzzle_objects_.end(),
                     [object](const engine::Ref<engine::Transform>& entry) {
                       return entry.Get() != nullptr && entry.Get() == object->GetTransform();
                     });
}

// Combines the lock with the state of the eyepiece. A missing goggles controller counts as
// eyepiece off, so kLockedWithoutEyepiece then locks the face. A mode outside the three known
// values locks it as well.
bool Face::IsLocked() const {
  GogglesController* goggles = GogglesController::Instance();
  bool eyepiece_on = goggles != nullptr && goggles->IsActive();
  switch (eyepiece_lock_mode_) {
    case kEyepieceIgnored:
      return locked_;
    case kLockedWithoutEyepiece:
      return locked_ || !eyepiece_on;
    case kLockedWithEyepiece:
      return locked_ || eyepiece_on;
    default:
      return true;
  }
}

void Face::Lock() {
  locked_ = true;
  HintManager* hints = HintManager::Instance();
  if (hint_.Get() != nullptr && hints != nullptr) hints->SetPuzzleActive(hint_.Get(), false);
}

void Face::Unlock() {
  locked_ = false;
  HintManager* hints = HintManager::Instance();
  if (hint_.Get() != nullptr && hints != nullptr) hints->SetPuzzleActive(hint_.Get(), true);
}

engine::Camera* Face::ViewCamera() const {
  CameraLimits* limits = focus_settings_.Get();
  return limits != nullptr ? limits->GetComponent<engine::Camera>() : nullptr;
}

// Before Awake no view has been stored, so the choice is worked out on the spot, without switching
// variants on or off.
engine::Camera* Face::FindViewCamera() const {
  if (engine::Camera* view = ViewCamera()) return view;
  CameraLimits* limits = ChosenView();
  return limits != nullptr ? limits->GetComponent<engine::Camera>() : nullptr;
}

// A face without a view is refused even when the angle is ignored. The limit itself is excluded:
// with a maximum of 60 degrees, a direction exactly 60 off does not pass.
bool Face::IsWithinViewAngle(const Vector3& direction) const {
  engine::Camera* view = FindViewCamera();
  if (view == nullptr) return false;
  if (ignore_view_angle_) return true;
  const engine::Transform* reference = view_direction_override_.Get();
  if (reference == nullptr) reference = view->GetTransform();
  return Vector3::Angle(direction, reference->Forward()) < max_view_angle_;
}

// A fixed parent wins over the anchor list. The list picks by the main camera's transform, so its
// answer can change as the camera moves.
Face* Face::FindParentFace() const {
  if (!should_have_parent_face_) return nullptr;
  if (Face* parent = parent_face_.Get()) return parent;
  if (auto* anchors = GetComponent<FaceAnchorList>()) {
    engine::Camera* main = engine::Camera::Main();
    return main != nullptr ? anchors->FindBest(main->GetTransform()) : nullptr;
  }
  return nullptr;
}

void Face::SetParentFace(Face* face) {
  parent_face_ = face;
  // Passing null also shuts out the anchor list, so the face has no parent at all.
  should_have_parent_face_ = face != nullptr;
}

std::unique_ptr<SavedState> Face::CreateSavedState() { return std::make_unique<FaceSavedState>(); }

void Face::SaveState(SavedState& state) {
  auto* record = dynamic_cast<FaceSavedState*>(&state);
  if (record == nullptr) return;
  record->locked = locked_;
  // Stores the parent found at this moment, which may come from the anchor list. Loading makes it
  // the fixed parent.
  if (save_parent_face_) record->parent_face = GetComponentPath(FindParentFace());
}

void Face::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const FaceSavedState*>(&state);
  if (record == nullptr) return;
  locked_ = record->locked;
  // A restored lock takes the hint away as Lock does, also when the face has already started
  // and marked its hint for the frame's unlocked face.
  HintManager* hints = HintManager::Instance();
  // The hint is looked up again because a state may be loaded before Start has filled hint_. For
  // an unlocked face nothing is done here; Start switches its hint on.
  if (auto* hint = GetComponent<HintLink>(); locked_ && hint != nullptr && hints != nullptr)
    hints->SetPuzzleActive(hint, false);
  if (!save_parent_face_) return;
  // A saved empty path clears the fixed parent but leaves should_have_parent_face_ alone, so the
  // anchor list can still provide one.
  if (IsNullPath(record->parent_face)) {
    parent_face_.Reset();
    return;
  }
  engine::Component* found = FindComponentByPath(record->parent_face, GetGameObject()->GetScene());
  // A path that leads to no face leaves the present parent in place.
  if (auto* face = dynamic_cast<Face*>(found)) parent_face_ = face;
}

void Face::SetZoomView(FaceZoomView* view) { zoom_view_ = view; }

void Face::RegisterType(engine::TypeBuilder<Face>& t) {
  // focus_settings_ is not registered, because ChooseView fills it in Awake. Focus, Unfocus, Lock
  // and Unlock are also registered as messages, under names that do not follow a renamed method by
  // themselves.
  t.Base<SaveableBehaviour>()
      .Field("ChildFaces", &Face::child_faces_)
      .Field("PuzzleObjects", &Face::puzzle_objects_)
      .Field("CollectFacesOnLayer", &Face::collect_faces_on_layer_)
      .Field("ContainsAll", &Face::contains_all_)
      .Field("IgnoreViewAngle", &Face::ignore_view_angle_)
      .Field("ViewDirectionOverride", &Face::view_direction_override_)
      .Field("MaxViewAngle", &Face::max_view_angle_)
      .Field("ShouldHaveParentFace", &Face::should_have_parent_face_)
      .Field("ParentFace", &Face::parent_face_)
      .Field("SaveParentFace", &Face::save_parent_face_)
      .Field("BackSpeedFactor", &Face::back_speed_factor_)
      .Field("GogglesOverlayValue", &Face::goggles_overlay_value_)
      .Field("BackTransitionPoint", &Face::back_transition_point_)
      .Field("PreloadSubLevel", &Face::preload_sub_level_)
      .Field("HintNeedsEyepiece", &Face::hint_needs_eyepiece_)
      .Field("Locked", &Face::locked_)
      .Field("EyepieceLockMode", &Face::eyepiece_lock_mode_)
      .Field("CanGoBack", &Face::can_go_back_)
      .Field("CanZoom", &Face::can_zoom_)
      .Message("Focus", &Face::Focus)
      .Message("Unfocus", &Face::Unfocus)
      .Message("Lock", &Face::Lock)
      .Message("Unlock", &Face::Unlock);
}

}  // namespace cindral
