/*
 * Aims a telescope from two handles, shows the view that lies in that direction and checks the
 * knobs against it. Start subscribes ChooseView and LeaveView to the eyepiece face, and these set
 * the current view, the target index and the viewing flag that Update works from. While the item
 * is active, Update turns the pivots and scenes, then feeds focus and zoom to the view and tries
 * to match it. The rest rotations must be captured before a handle is applied, because each aim is
 * computed from them. Lens and marker fades run in every state.
 */
#include "game/puzzles/families/PuzzleItemTelescope.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/TouchInterface.h"

namespace cindral {

using engine::Quaternion;

// The registered names are strings apart from the member names, so renaming a member here leaves
// them as they were.
void TelescopeTarget::RegisterStruct(engine::StructBuilder<TelescopeTarget>& b) {
  using T = TelescopeTarget;
  b.Field("YawSegment", &T::yaw_segment)
      .Field("PitchSegment", &T::pitch_segment)
      .Field("View", &T::view)
      .Field("AlternateView", &T::alternate_view)
      .Field("Marker", &T::marker)
      .Field("MarkerProperty", &T::marker_property)
      .Field("MarkerFadeTime", &T::marker_fade_time)
      .Field("NeedsAlternateMode", &T::needs_alternate_mode);
}

// The base record is registered along with these fields, so the item's common state and the
// telescope's own travel in one record.
void PuzzleItemTelescopeState::RegisterFields(SavedStateBuilder<PuzzleItemTelescopeState>& b) {
  using S = PuzzleItemTelescopeState;
  b.Base<PuzzleItemState>()
      .Field("RotationsCaptured", &S::rotations_captured)
      .Field("InitialPitchPivotRotation", &S::initial_pitch_pivot_rotation)
      .Field("InitialYawPivotRotation", &S::initial_yaw_pivot_rotation)
      .Field("InitialYawSceneRotation", &S::initial_yaw_scene_rotation)
      .Field("InitialPitchSceneRotation", &S::initial_pitch_scene_rotation)
      .Field("AlternateMode", &S::alternate_mode);
}

namespace {
// An unset transform gives the identity, so CaptureRotations can read all four without checks;
// ApplyHandle later skips a transform that is not there.
Quaternion LocalRotationOf(const engine::Ref<engine::Transform>& t) {
  const engine::Transform* transform = t.Get();
  return transform != nullptr ? transform->LocalRotation() : Quaternion::Identity();
}

// Null when there is no item or it has no touch receiver; MatchTarget then treats that knob as
// untouched.
TouchInterface* ReceiverOf(const PuzzleItem* item) {
  return item != nullptr ? item->GetComponent<TouchInterface>() : nullptr;
}
}  // namespace

void PuzzleItemTelescope::Start() {
  PuzzleItem::Start();
  if (Face* face = eyepiece_face_.Get()) {
    subscriptions_.emplace_back(face->OnFocused.Add(this, &PuzzleItemTelescope::ChooseView));
    subscriptions_.emplace_back(face->OnUnfocused.Add(this, &PuzzleItemTelescope::LeaveView));
  } else {
    engine::Log::Error(engine::Str("The telescope ", GetGameObject()->Name(),
                                   " has no eyepiece face; its views are never shown"),
                       this);
  }
  if (yaw_handle_.Get() == nullptr || pitch_handle_.Get() == nullptr)
    engine::Log::Error(engine::Str("The telescope ", GetGameObject()->Name(),
                                   " lacks an aiming handle; that axis never turns"),
                       this);
  // This list holds the default view and the main view of each target; HideAllViews reaches the
  // alternate views through the targets instead. The list and the two touch receivers below are
  // filled in here alone, so views, targets and knobs must be set before Start.
  views_.clear();
  views_.push_back(default_view_);
  for (const TelescopeTarget& target : targets_) views_.push_back(target.view);
  viewing_ = false;
  focus_touch_ = ReceiverOf(focus_knob_.Get());
  zoom_touch_ = ReceiverOf(zoom_knob_.Get());
  // An item active from the start never sees a change to active: its rest pose is the scene's.
  if (IsActive()) CaptureRotations();
}

// The face's subscriptions go first, so no focus event reaches this item while the base class
// tears it down.
void PuzzleItemTelescope::OnDestroy() {
  subscriptions_.clear();
  PuzzleItem::OnDestroy();
}

void PuzzleItemTelescope::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  if (state == kActive) CaptureRotations();
}

// Works once. By a later activation the handles may have turned the pivots and scenes, and a
// second capture would take that aim for the rest pose and add the handle's turn on top of it.
void PuzzleItemTelescope::CaptureRotations() {
  if (rotations_captured_) return;
  initial_pitch_pivot_ = LocalRotationOf(pitch_pivot_);
  initial_yaw_pivot_ = LocalRotationOf(yaw_pivot_);
  initial_yaw_scene_ = LocalRotationOf(yaw_scene_);
  initial_pitch_scene_ = LocalRotationOf(pitch_scene_);
  rotations_captured_ = true;
}

// Maps the knob's angle linearly onto its range: with limits -90 and 270, an angle of 0 gives 90 /
// 360 = 0.25. The result is not clamped here, so it stays within 0 to 1 just as long as the knob
// keeps to its limits.
float PuzzleItemTelescope::Normalised(const PuzzleItemRotateBetweenPoints* knob) {
  if (knob == nullptr) return 0.0f;
  float width = knob->MaxAngle() - knob->MinAngle();
  // A range of no width has no position in it: its start.
  if (width == 0.0f) return 0.0f;
  return (knob->TotalAngle() - knob->MinAngle()) / width;
}

// In alternate mode the dial replaces the focus knob, and a missing dial reads 0.
float PuzzleItemTelescope::GetFocus() const {
  if (alternate_mode_) {
    const PuzzleItemRotatable* dial = alternate_focus_dial_.Get();
    if (dial == nullptr) return 0.0f;
    float a = dial->Angle();
    // A dial that has just passed its full turn starts again near 0, so the first 22.5 degrees
    // count as the far end: 10 degrees gives 1, 22.5 gives 0.0625 and 180 gives 0.5.
    return a < kAlternateFocusWrap ? 1.0f : a / 360.0f;
  }
  return Normalised(focus_knob_.Get());
}

// Alternate mode has no zoom control, so alternate targets are matched with a zoom of 0.
float PuzzleItemTelescope::GetZoom() const {
  if (alternate_mode_) return 0.0f;
  return Normalised(zoom_knob_.Get());
}

void PuzzleItemTelescope::ApplyHandle(const PuzzleItemRotateBetweenPointsWithSegments* handle,
                                      engine::Transform* pivot, const engine::Vector3& pivot_axis,
                                      float range, const Quaternion& initial_pivot,
                                      engine::Transform* scene, const engine::Vector3& scene_axis,
                                      const Quaternion& initial_scene) {
  if (handle == nullptr) return;
  float width = handle->MaxAngle() - handle->MinAngle();
  // A handle without travel keeps the rest pose.
  float s = 0.0f;
  // The handle's travel becomes -1 to 1, with 0 in the middle. A handle from 0 to 180 standing at
  // 135 gives 0.5: with a range of 20 the pivot turns 10 degrees, and with a view angle of 45 the
  // scene turns 0.5 * 157.5 = 78.75. Taking half the view angle off 180 puts the edge of the
  // picture, not its centre, at 180 degrees when the handle is at its end.
  if (width != 0.0f) s = 2.0f * ((handle->TotalAngle() - handle->MinAngle()) / width) - 1.0f;
  // Each turn starts from the rest rotation rather than the present one, so repeated calls do not
  // add up.
  if (pivot != nullptr)
    pivot->SetLocalRotation(initial_pivot * Quaternion::AngleAxis(s * range, pivot_axis));
  if (scene != nullptr)
    scene->SetLocalRotation(initial_scene *
                            Quaternion::AngleAxis(s * (180.0f - 0.5f * view_angle_), scene_axis));
}

void PuzzleItemTelescope::HideAllViews() {
  for (const auto& ref : views_)
    if (OnDemandCamera* view = ref.Get()) view->RenderOnce(false);
  // An alternate view is shown like the others, so it is hidden with them: otherwise its
  // scenery stays on through every later view.
  for (const TelescopeTarget& target : targets_)
    if (OnDemandCamera* view = target.alternate_view.Get()) view->RenderOnce(false);
}

// Runs when the face gets focus and again when alternate mode begins. All views are hidden first,
// since LeaveView switches off the camera but does not hide the view that was showing.
void PuzzleItemTelescope::ChooseView(engine::Object*, const engine::EventArgs&) {
  HideAllViews();
  engine::Camera* camera = view_camera_.Get();
  if (camera != nullptr) camera->SetEnabled(true);
  const auto* yaw = yaw_handle_.Get();
  const auto* pitch = pitch_handle_.Get();
  // A missing handle gives -1, which no target matches unless its own segment is -1.
  int y = yaw != nullptr ? yaw->GetNearestSegment() : -1;
  int p = pitch != nullptr ? pitch->GetNearestSegment() : -1;
  current_view_ = default_view_;
  current_target_ = -1;
  for (size_t i = 0; i < targets_.size(); ++i) {
    const TelescopeTarget& target = targets_[i];
    if (target.yaw_segment != y || target.pitch_segment != p) continue;
    const OnDemandCamera* view = target.view.Get();
    // A view that is already locked is passed over, so a later target with the same segments can
    // take its place. If targets 0 and 1 share a pair, the aim shows target 1 once target 0 is
    // found, and the default view once both are.
    if (view == nullptr || !view->Selectable() || view->Locked()) continue;
    if (target.needs_alternate_mode && !alternate_mode_) {
      current_view_ = target.alternate_view;
      break;
    }
    current_view_ = target.view;
    current_target_ = static_cast<int>(i);
    break;
  }
  if (OnDemandCamera* view = current_view_.Get()) {
    // The view is switched on and set to the present focus and zoom before the camera renders
    // below, so the first picture already agrees with the knobs.
    view->RenderOnce(true);
    view->SetPosition(GetFocus());
    view->SampleAnimation(GetZoom());
  } else {
    engine::Log::Error(
        engine::Str("The telescope ", GetGameObject()->Name(), " has no view to show"), this);
  }
  if (camera != nullptr) camera->Render();
  viewing_ = true;
}

// Clearing the viewing flag stops Update from driving the view and makes FadeLens run backwards.
void PuzzleItemTelescope::LeaveView(engine::Object*, const engine::EventArgs&) {
  if (engine::Camera* camera = view_camera_.Get()) camera->SetEnabled(false);
  current_view_.Reset();
  current_target_ = -1;
  viewing_ = false;
}

void PuzzleItemTelescope::EnterAlternateMode(engine::Object* sender,
                                             const engine::EventArgs& args) {
  // Set before choosing again, because ChooseView reads it to pick between a target's two views
  // and GetFocus reads it to pick the dial.
  alternate_mode_ = true;
  ChooseView(sender, args);
}

void PuzzleItemTelescope::Raise(engine::Event<engine::EventArgs>& event) {
  if (event.HasHandlers()) event.Invoke(this);
}

// Called from Update each frame while the current target's view is unlocked. Locking the view ends
// those calls, so a target's event is raised once per lock.
void PuzzleItemTelescope::MatchTarget() {
  if (current_target_ < 0 || static_cast<size_t>(current_target_) >= targets_.size()) return;
  const TelescopeTarget& target = targets_[static_cast<size_t>(current_target_)];
  OnDemandCamera* view = target.view.Get();
  if (view == nullptr) return;
  if (alternate_mode_ || target.needs_alternate_mode) {
    // In alternate mode an ordinary target can still be looked at, but not found.
    if (!target.needs_alternate_mode) return;
    const PuzzleItem* required = required_item_.Get();
    if (required == nullptr) {
      // This point is reached every frame while such a target is in view, so the flag keeps the
      // error to one entry.
      if (!required_logged_)
        engine::Log::Error(engine::Str("The telescope ", GetGameObject()->Name(),
                                       " has no required item for its alternate target"),
                           this);
      required_logged_ = true;
      return;
    }
    // The required item is tested first, so Blend is not called until that item is solved. Touches
    // are not looked at on this path.
    if (!required->IsSolved() || !view->Blend(GetFocus(), GetZoom())) return;
    view->Lock();
    Raise(AlternateTargetFound);
    return;
  }
  const TouchInterface* focus = focus_touch_.Get();
  const TouchInterface* zoom = zoom_touch_.Get();
  // A match does not count while a finger is on either knob, so sweeping past the right setting
  // does not lock the view; the knobs have to be let go there.
  if ((focus != nullptr && focus->TouchCount() > 0) || (zoom != nullptr && zoom->TouchCount() > 0))
    return;
  if (!view->Blend(GetFocus(), GetZoom())) return;
  // Locked before the event is raised, so handlers already see the target as found.
  view->Lock();
  // The position in the target list decides the event. Ordinary targets from index 2 on are locked
  // and get their marker, but raise nothing here.
  if (current_target_ == 0) Raise(FirstTargetFound);
  if (current_target_ == 1) Raise(SecondTargetFound);
}

// The current amount is read back from the material, so a fade reversed halfway continues from
// where it is. With a fade time of 2 and a frame of 0.1 seconds, each frame moves it by 0.05.
void PuzzleItemTelescope::FadeLens(float dt) {
  engine::Renderer* lens = lens_renderer_.Get();
  if (lens == nullptr) return;
  std::vector<engine::Material*> materials = lens->Materials();
  if (lens_material_index_ < 0 || static_cast<size_t>(lens_material_index_) >= materials.size() ||
      materials[static_cast<size_t>(lens_material_index_)] == nullptr)
    return;
  engine::Material* material = materials[static_cast<size_t>(lens_material_index_)];
  float v;
  if (lens_fade_time_ > 0.0f) {
    float step = dt / lens_fade_time_;
    v = engine::Mathf::Clamp01(material->GetFloat(lens_property_) + (viewing_ ? step : -step));
  } else {
    v = viewing_ ? 1.0f : 0.0f;  // no fade: at once
  }
  material->SetFloat(lens_property_, v);
}

// Depends on the view's lock alone, so a marker goes on fading in after the player has left the
// eyepiece. It rises to 1 and is never lowered here.
void PuzzleItemTelescope::FadeMarkers(float dt) {
  for (const TelescopeTarget& target : targets_) {
    const OnDemandCamera* view = target.view.Get();
    engine::Renderer* marker = target.marker.Get();
    if (view == nullptr || marker == nullptr || !view->Locked()) continue;
    engine::Material* material = marker->Material();
    if (material == nullptr) continue;
    // A fade time of zero or less shows the marker at once and avoids the division.
    float v = target.marker_fade_time > 0.0f
                  ? material->GetFloat(target.marker_property) + dt / target.marker_fade_time
                  : 1.0f;
    material->SetFloat(target.marker_property, std::min(v, 1.0f));
  }
}

void PuzzleItemTelescope::Update() {
  if (IsActive()) {
    const auto* yaw = yaw_handle_.Get();
    // The handles are applied when their angle differs from the last one used. The starting value
    // of -1 makes a handle resting at 0 count as changed, so it is applied in the first active
    // frame.
    if (yaw != nullptr && yaw->TotalAngle() != last_yaw_angle_) {
      ApplyHandle(yaw, yaw_pivot_.Get(), yaw_axis_, yaw_range_, initial_yaw_pivot_,
                  yaw_scene_.Get(), yaw_scene_axis_, initial_yaw_scene_);
      last_yaw_angle_ = yaw->TotalAngle();
    }
    const auto* pitch = pitch_handle_.Get();
    if (pitch != nullptr && pitch->TotalAngle() != last_pitch_angle_) {
      ApplyHandle(pitch, pitch_pivot_.Get(), pitch_axis_, pitch_range_, initial_pitch_pivot_,
                  pitch_scene_.Get(), pitch_scene_axis_, initial_pitch_scene_);
      last_pitch_angle_ = pitch->TotalAngle();
    }
    OnDemandCamera* view = current_view_.Get();
    const Face* face = eyepiece_face_.Get();
    // Knobs have no effect on the view until the camera has reached the eyepiece, so nothing can
    // be found on the way in.
    if (view != nullptr && viewing_ && face != nullptr && face->HasCameraArrived()) {
      view->SetPosition(GetFocus());
      view->SampleAnimation(GetZoom());
      if (current_target_ >= 0 && static_cast<size_t>(current_target_) < targets_.size()) {
        const OnDemandCamera* target_view =
            targets_[static_cast<size_t>(current_target_)].view.Get();
        if (target_view != nullptr && !target_view->Locked()) MatchTarget();
      }
    }
  }
  // Outside the active check, so the lens still clears and markers still finish once the item is
  // no longer active.
  float dt = engine::Time::DeltaTime();
  FadeLens(dt);
  FadeMarkers(dt);
}

std::unique_ptr<SavedState> PuzzleItemTelescope::CreateSavedState() {
  return std::make_unique<PuzzleItemTelescopeState>();
}

// The base class fills its part first; a record of another type gets that part and nothing more.
void PuzzleItemTelescope::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemTelescopeState*>(&state);
  if (record == nullptr) return;
  record->rotations_captured = rotations_captured_;
  record->initial_pitch_pivot_rotation = initial_pitch_pivot_;
  record->initial_yaw_pivot_rotation = initial_yaw_pivot_;
  record->initial_yaw_scene_rotation = initial_yaw_scene_;
  record->initial_pitch_scene_rotation = initial_pitch_scene_;
  record->alternate_mode = alternate_mode_;
}

void PuzzleItemTelescope::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemTelescopeState*>(&state);
  if (record == nullptr) return;
  rotations_captured_ = record->rotations_captured;
  // A record saved before any capture leaves the poses and the mode as they are. The cleared flag
  // lets the next change to active capture them from the scene.
  if (!rotations_captured_) return;
  alternate_mode_ = record->alternate_mode;
  initial_pitch_pivot_ = record->initial_pitch_pivot_rotation;
  initial_yaw_pivot_ = record->initial_yaw_pivot_rotation;
  initial_yaw_scene_ = record->initial_yaw_scene_rotation;
  initial_pitch_scene_ = record->initial_pitch_scene_rotation;
  // Aim again from the restored rest pose.
  last_yaw_angle_ = -1.0f;
  last_pitch_angle_ = -1.0f;
}

// EnterAlternateMode is overloaded, so the cast on the message picks the version without
// arguments, the one that scene content calls by name.
void PuzzleItemTelescope::RegisterType(engine::TypeBuilder<PuzzleItemTelescope>& t) {
  using C = PuzzleItemTelescope;
  t.Base<PuzzleItem>()
      .Field("YawHandle", &C::yaw_handle_)
      .Field("PitchHandle", &C::pitch_handle_)
      .Field("YawPivot", &C::yaw_pivot_)
      .Field("YawAxis", &C::yaw_axis_)
      .Field("PitchPivot", &C::pitch_pivot_)
      .Field("PitchAxis", &C::pitch_axis_)
      .Field("YawRange", &C::yaw_range_)
      .Field("PitchRange", &C::pitch_range_)
      .Field("YawScene", &C::yaw_scene_)
      .Field("YawSceneAxis", &C::yaw_scene_axis_)
      .Field("PitchScene", &C::pitch_scene_)
      .Field("PitchSceneAxis", &C::pitch_scene_axis_)
      .Field("ViewAngle", &C::view_angle_)
      .Field("FocusKnob", &C::focus_knob_)
      .Field("ZoomKnob", &C::zoom_knob_)
      .Field("AlternateFocusDial", &C::alternate_focus_dial_)
      .Field("RequiredItem", &C::required_item_)
      .Field("ViewCamera", &C::view_camera_)
      .Field("DefaultView", &C::default_view_)
      .Field("Targets", &C::targets_)
      .Field("EyepieceFace", &C::eyepiece_face_)
      .Field("LensRenderer", &C::lens_renderer_)
      .Field("LensMaterialIndex", &C::lens_material_index_)
      .Field("LensProperty", &C::lens_property_)
      .Field("LensFadeTime", &C::lens_fade_time_)
      .Message("EnterAlternateMode", static_cast<void (C::*)()>(&C::EnterAlternateMode));
}

}  // namespace cindral
