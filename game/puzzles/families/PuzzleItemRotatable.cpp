/*
 * Turns a finger drag or free motion into an angular velocity, and that velocity into a step of
 * the transform and of the stored angle. Touch handlers only set the velocity; Update then applies
 * free motion, limits, the step, sounds and the sleep timer, in an order that matters. The pose
 * can be rebuilt from the initial pose plus the angle, which is how SetAngle and LoadState place
 * the item. The angle and the transform are separate state, so code that changes one has to keep
 * the other in step.
 */
#include "game/puzzles/families/PuzzleItemRotatable.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/AngleLimits.h"
#include "game/puzzles/families/RotationDrag.h"
#include "game/save/SaveStateDigest.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Ray;
using engine::Time;
using engine::Transform;
using engine::Vector3;

namespace {

// Velocities below this are zeroed in free motion, and the moving loop counts as still.
constexpr float kStillSpeed = 0.05f;

bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The drag reads the finger where it will be this frame; the controller may turn this off
// once it carries the option.
Vector3 CurrentTouchPosition(const TouchRecord& touch) {
  engine::Vector2 p = touch.PredictedPixelPosition();
  return Vector3(p.x, p.y, 0.0f);
}

Vector3 PixelPoint(const engine::Vector2& p) { return Vector3(p.x, p.y, 0.0f); }

}  // namespace

void PuzzleItemRotatableState::RegisterFields(SavedStateBuilder<PuzzleItemRotatableState>& b) {
  b.Base<PuzzleItemState>()
      .Field("Angle", &PuzzleItemRotatableState::angle)
      .Field("Turns", &PuzzleItemRotatableState::turns)
      .Field("LocalRotation", &PuzzleItemRotatableState::local_rotation)
      .Field("AngularVelocity", &PuzzleItemRotatableState::angular_velocity);
}

void PuzzleItemRotatable::Start() {
  PuzzleItem::Start();
  if (GetTouchInterface() == nullptr)
    engine::Log::Error("A rotating puzzle item needs a TouchInterface on its object", this);
  // The source has to exist before the item can wake, because an awake item's Update drives it.
  moving_audio_source_.Spawn(moving_audio_, GetTransform());
  CaptureInitialPose();
  // An item saved while it moved goes on moving; one at rest sleeps until touched.
  if (restored_awake_) {
    Wake();
  } else {
    SetEnabled(false);
  }
  start_moving_audio_source_.Spawn(start_moving_audio_, GetTransform());
}

void PuzzleItemRotatable::OnDestroy() {
  moving_audio_source_.ReleaseFrom(this);
  start_moving_audio_source_.ReleaseFrom(this);
  PuzzleItem::OnDestroy();
}

// The first call wins. LoadState may call this before Start does, and by the time Start runs the
// item is already turned; taking the pose again would make the loaded angle count as zero. The
// start pose is a second copy that RebaseAngle leaves alone.
void PuzzleItemRotatable::CaptureInitialPose() {
  if (initial_pose_taken_) return;
  initial_pose_taken_ = true;
  initial_local_rotation_ = GetTransform()->LocalRotation();
  initial_local_position_ = GetTransform()->LocalPosition();
  start_local_rotation_ = initial_local_rotation_;
  start_local_position_ = initial_local_position_;
}

void PuzzleItemRotatable::ResetToStartPose() {
  GetTransform()->SetLocalPosition(start_local_position_);
  GetTransform()->SetLocalRotation(start_local_rotation_);
}

void PuzzleItemRotatable::ResetToInitialPose() {
  Transform* transform = GetTransform();
  // Turning about a pivot moves the item too: rebuild the position with the rotation, or
  // every rebuilt pose would add its turn to the position again.
  if (axis_space_.Get() != nullptr) transform->SetLocalPosition(initial_local_position_);
  transform->SetLocalRotation(initial_local_rotation_);
}

// Measures a pose by really turning the object and putting it back. ApplyRotation is relative, so
// the item first returns to its initial pose; before that pose has been taken, the present one
// serves as the base. The stored angle and velocity are not touched.
PuzzleItem::RestPose PuzzleItemRotatable::TurnedPose(float angle, std::string where) {
  Transform* transform = GetTransform();
  const Vector3 position = transform->LocalPosition();
  const Quaternion rotation = transform->LocalRotation();
  if (initial_pose_taken_) ResetToInitialPose();
  ApplyRotation(angle);
  RestPose pose{std::move(where), transform->LocalPosition(), transform->LocalRotation()};
  transform->SetLocalPosition(position);
  transform->SetLocalRotation(rotation);
  return pose;
}

std::vector<PuzzleItem::RestPose> PuzzleItemRotatable::TurnedPoses(
    const std::vector<float>& angles) {
  std::vector<RestPose> poses;
  for (float angle : angles) {
    // Non-finite angles are dropped, so the result can be shorter than the input and indices need
    // not match.
    if (!std::isfinite(angle)) continue;
    poses.push_back(TurnedPose(angle, engine::Str("at ", angle, " degrees")));
  }
  return poses;
}

// The field itself may exceed the limit until the next Update: after setting 1000 with a limit of
// 720, this returns 720 while the field still holds 1000.
float PuzzleItemRotatable::AngularVelocity() const {
  return Mathf::Clamp(angular_velocity_, -max_speed_, max_speed_);
}

void PuzzleItemRotatable::SetAngularVelocity(float velocity) {
  if (!std::isfinite(velocity)) {
    ReportNonFinite("SetAngularVelocity");
    return;
  }
  angular_velocity_ = velocity;
}

void PuzzleItemRotatable::ScaleAngularVelocity(float k) {
  if (!std::isfinite(k)) {
    ReportNonFinite("ScaleAngularVelocity");
    return;
  }
  angular_velocity_ *= k;
}

bool PuzzleItemRotatable::IsMoving() const {
  return !MathUtil::ApproxEqualDefault(angular_velocity_, 0.0f);
}

bool PuzzleItemRotatable::IsAtRest() const {
  auto* self = const_cast<PuzzleItemRotatable*>(this);
  return std::fabs(angular_velocity_) < 1.0f && !self->IsTouched();
}

void PuzzleItemRotatable::Wake() {
  // OnWake runs while the component is still disabled, and only on the change from asleep to
  // awake. The linger time restarts even for an item that was awake already.
  if (!Enabled()) OnWake();
  SetEnabled(true);
  linger_.Reset();
}

// Rebuilds the pose from the initial one instead of turning by the difference, so rounding does
// not build up over repeated calls. Whole turns do not change the pose, so only the remainder is
// applied: a total of 450, held as 90 and one turn, turns the item by 90.
void PuzzleItemRotatable::SetAngle(float total) {
  if (!std::isfinite(total)) {
    ReportNonFinite("SetAngle");
    return;
  }
  turn_ = TurnAngle::FromTotal(total);
  ResetToInitialPose();
  ApplyRotation(turn_.angle);
}

void PuzzleItemRotatable::ResetRotation() {
  ResetToInitialPose();
  turn_ = TurnAngle{};
}

// Changes the bookkeeping, not the transform. Setting the flag keeps a later CaptureInitialPose
// from replacing this reference, which matters when it is called before Start.
void PuzzleItemRotatable::RebaseAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("RebaseAngle");
    return;
  }
  turn_ = TurnAngle{angle, 0};
  initial_local_rotation_ = GetTransform()->LocalRotation();
  initial_local_position_ = GetTransform()->LocalPosition();
  initial_pose_taken_ = true;
}

// Relative, and it does not update the stored angle: a caller that means to move the item for good
// has to change that too. With an AxisSpace the item's position changes as well as its rotation.
void PuzzleItemRotatable::ApplyRotation(float step) {
  Transform* transform = GetTransform();
  if (axis_space_.Get() == nullptr) {
    transform->Rotate(axis_, step, engine::Space::kSelf);
  } else {
    transform->RotateAround(GetPivot(), GetWorldAxis(), step);
  }
}

// The axis is written in the frame of AxisSpace, or of the item itself when there is none. Turning
// about its own axis leaves that axis where it was, so the result stays steady during a drag.
Vector3 PuzzleItemRotatable::GetWorldAxis() const {
  const Transform* frame = axis_space_.Get();
  if (frame == nullptr) frame = GetTransform();
  return frame->Rotation() * axis_;
}

Vector3 PuzzleItemRotatable::GetPivot() const {
  const Transform* frame = axis_space_.Get();
  if (frame == nullptr) frame = GetTransform();
  return frame->Position();
}

// Returns a velocity to add and leaves the velocity itself alone. During Update, last_step_ still
// holds the previous frame's step at this point, since it is cleared only after the limits have
// been asked.
float PuzzleItemRotatable::ClampToMinAngle(float min) {
  AngleLimits::Correction c =
      AngleLimits::ClampToMin(min, TotalAngle(), angular_velocity_, last_step_, Time::DeltaTime());
  if (c.hit) hit_code_ = kLowerHit;
  return c.velocity;
}

float PuzzleItemRotatable::ClampToMaxAngle(float max) {
  AngleLimits::Correction c =
      AngleLimits::ClampToMax(max, TotalAngle(), angular_velocity_, last_step_, Time::DeltaTime());
  if (c.hit) hit_code_ = kUpperHit;
  return c.velocity;
}

// The power of the frame time makes the loss independent of the frame rate. With d = 0.75 the
// factor is 0.25 per second, so half a second leaves 0.5 and a velocity of 100 becomes 50. A d of
// 1 or more stops the item at once; 0 or less changes nothing.
void PuzzleItemRotatable::ApplyDamping(float d) {
  angular_velocity_ *= std::pow(Mathf::Clamp01(1.0f - d), Time::DeltaTime());
}

// Only the horizontal offset counts: a centre of mass straight above or below the item gives no
// torque, and a vertical axis receives none. With strength 1 and an offset of 0.1 at right angles
// to a unit axis, the speed changes by 100 per second, or by 2 in a frame of 0.02 s.
void PuzzleItemRotatable::ApplyGravity(float strength, const Vector3& centre_of_mass) {
  Vector3 d = GetTransform()->Position() - centre_of_mass;
  d.y = 0.0f;
  Vector3 torque = Vector3::Cross(d, Vector3(0.0f, -1000.0f * strength, 0.0f));
  angular_velocity_ += Vector3::Dot(torque, GetWorldAxis()) * Time::DeltaTime();
}

void PuzzleItemRotatable::StopMovingAudio() { moving_audio_source_.Stop(); }

void PuzzleItemRotatable::SilenceMovingAudio() {
  moving_audio_source_.SetVolume(0.0f);
  moving_audio_source_.Stop();
}

void PuzzleItemRotatable::RestartMovingAudio() {
  if (moving_audio_source_.Exists()) {
    // Starting at zero lets UpdateMovingAudio fade the loop in from the actual speed, with no
    // burst at the first contact.
    moving_audio_source_.SetVolume(0.0f);
    moving_audio_source_.Play();
  }
  // Per touch, whether or not there is a loop.
  start_sound_played_ = false;
}

void PuzzleItemRotatable::EndTouches() {
  TouchInterface* receiver = GetTouchInterface();
  if (receiver == nullptr) return;
  for (int i = 0; i < receiver->TouchCount(); ++i) {
    // The shared pointer keeps the record alive while OnTouchEnd runs. Cancelling comes after the
    // loop, so that each handler still sees its touch held.
    std::shared_ptr<TouchRecord> touch = receiver->GetTouch(i);
    if (touch) OnTouchEnd(*touch);
  }
  receiver->CancelAllTouches();
}

void PuzzleItemRotatable::OnTouchStart(TouchRecord& touch) {
  Wake();
  // Makes the next PlayLimitSound call silent, so grabbing an item that already rests on its limit
  // does not sound like a fresh hit.
  limit_sound_played_ = true;
  hit_code_ = kNoHit;
  TouchInterface* receiver = GetTouchInterface();
  engine::Camera* camera = touch.Camera();
  engine::Collider* own = Collider();
  if (camera == nullptr || own == nullptr) {
    engine::Log::Error(camera == nullptr ? "A touch on a rotating item has no camera"
                                         : "A rotating item has no collider to grab",
                       this);
    if (receiver != nullptr) receiver->CancelAllTouches();
    RestartMovingAudio();
    return;
  }
  // Uses the place where the finger first landed, not where it is now, so the grabbed point is the
  // one the player aimed at.
  Ray ray = camera->ScreenPointToRay(PixelPoint(touch.StartPixelPosition()));
  Vector3 axis = GetWorldAxis();
  // Stays false when no plane collider is set, so having none is not taken for a miss.
  bool plane_collider_missed = false;
  if (engine::Collider* plane = plane_collider_.Get()) {
    engine::RaycastHit ignored;
    plane_collider_missed = !plane->Raycast(ray, ignored, Mathf::Infinity);
  }
  // For unit vectors, a dot product near 0 means the item is seen edge-on, where a ray barely
  // meets the plane of rotation; near 1 or -1 the view is along the axis.
  drag_mode_ =
      RotationDrag::ChooseDragMode(plane_mode_, drag_mode_, plane_collider_missed,
                                   Vector3::Dot(ray.Direction(), axis), view_plane_threshold_);

  engine::RaycastHit hit;
  if (own->Raycast(ray, hit, Mathf::Infinity)) {
    Vector3 pivot = GetPivot();
    Transform* transform = GetTransform();
    if (drag_mode_ == RotationDrag::kViewPlane) {
      // The plane faces the camera and is moved from the pivot towards it by the grab radius, so
      // it touches the front of the circle on which the grabbed point travels. It is stored in
      // world space and stays put for the whole drag.
      float radius = RotationDrag::RadiusOf(hit.point, pivot, axis);
      Vector3 n = -camera->GetTransform()->Forward();
      view_plane_normal_ = n;
      view_plane_point_ = pivot + n * radius;
    } else {
      // Stored in the item's own space, so that the grabbed point and its plane travel with the
      // item as it turns. AxisPlaneVelocity converts them back on each move.
      local_plane_point_ = transform->InverseTransformPoint(
          RotationDrag::AxisPointLevelWith(hit.point, pivot, axis));
      local_plane_axis_ = transform->InverseTransformDirection(axis);
      local_grab_point_ = transform->InverseTransformPoint(hit.point);
    }
  } else if (receiver != nullptr) {
    // The ray missed the item's own collider, so there is no grabbed point to drag by and the
    // touch is given up.
    receiver->CancelAllTouches();
  }
  RestartMovingAudio();
}

// The drag replaces the velocity instead of adding to it, so earlier motion does not carry into a
// held item. A drag mode other than these two leaves the velocity as it is.
void PuzzleItemRotatable::OnTouchMove(TouchRecord& touch) {
  if (drag_mode_ == RotationDrag::kViewPlane) {
    angular_velocity_ = ViewPlaneVelocity(touch);
  } else if (drag_mode_ == RotationDrag::kAxisPlane) {
    angular_velocity_ = AxisPlaneVelocity(touch);
  }
}

// Projects the present and the previous finger position onto the same stored plane and takes the
// speed from the two points. If either ray misses the plane there is nothing to compare, and the
// item stands still for this move.
float PuzzleItemRotatable::ViewPlaneVelocity(TouchRecord& touch) {
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return 0.0f;
  engine::Plane plane(view_plane_normal_, view_plane_point_);
  Ray r1 = camera->ScreenPointToRay(CurrentTouchPosition(touch));
  float d1 = 0.0f;
  if (!plane.Raycast(r1, d1)) return 0.0f;
  Ray r2 = camera->ScreenPointToRay(PixelPoint(touch.PreviousPixelPosition()));
  float d2 = 0.0f;
  if (!plane.Raycast(r2, d2)) return 0.0f;
  float v = RotationDrag::ViewPlaneVelocity(r1.GetPoint(d1), r2.GetPoint(d2), r1.Direction(),
                                            view_plane_normal_, view_plane_point_, GetPivot(),
                                            GetWorldAxis(), sensitivity_, Time::DeltaTime());
  // A non-finite velocity would spread through the next step into the angle and the pose, so it
  // becomes 0.
  return std::isfinite(v) ? v : 0.0f;
}

// Compares the finger with where the grabbed point is now, not with the finger's last position.
// Whatever the item failed to follow in one move is therefore still part of the gap at the next.
float PuzzleItemRotatable::AxisPlaneVelocity(TouchRecord& touch) {
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return 0.0f;
  Transform* transform = GetTransform();
  Vector3 p = transform->TransformPoint(local_plane_point_);
  Vector3 n = transform->TransformDirection(local_plane_axis_);
  engine::Plane plane(n, p);
  Ray r = camera->ScreenPointToRay(CurrentTouchPosition(touch));
  float distance = 0.0f;
  if (!plane.Raycast(r, distance)) return 0.0f;
  finger_point_ = r.GetPoint(distance);
  Vector3 grabbed = transform->TransformPoint(local_grab_point_);
  // Never shorter than the fixed step: with 0.02 s fixed and a frame of 0.005 s, 0.02 is used.
  float time_step = std::max(Time::FixedDeltaTime(), Time::DeltaTime());
  float v =
      RotationDrag::AxisPlaneVelocity(finger_point_, p, n, grabbed, GetWorldAxis(), time_step);
  return std::isfinite(v) ? v : 0.0f;
}

void PuzzleItemRotatable::Update() {
  float dt = Time::DeltaTime();
  if (dt <= Mathf::Epsilon) return;  // a paused frame
  angular_velocity_ = Mathf::Clamp(angular_velocity_, -max_speed_, max_speed_);
  bool touched = IsTouched();
  if (!touched) {
    ApplyFreeMotion();
    // An exact zero matters: below it skips the step, and UpdateStartSound recognises a start by a
    // previous velocity of exactly 0. While touched, slow drags are kept.
    if (std::fabs(angular_velocity_) < kStillSpeed) angular_velocity_ = 0.0f;
  }
  // The limits come first because they read the old last_step_ and record the hit that
  // PlayLimitSound needs. The sound comes before the response is added, so its volume follows the
  // speed of arrival. By default the response asks for the correction again, so an override of
  // GetLimitCorrection runs twice per update and should bear that.
  float correction = GetLimitCorrection();
  float response = GetLimitResponse();
  PlayLimitSound();

  last_step_ = 0.0f;
  // Solved wins over limits: neither the correction nor the response is applied.
  if (stop_when_solved_ && IsSolved()) {
    angular_velocity_ = 0.0f;
  } else if (correction != 0.0f) {
    // At angle 89 with a limit of 90, a velocity of 100 over 0.02 s would reach 91. A correction
    // of -50 makes the step 1, ending on 90, and the default response then leaves a velocity of
    // 50.
    last_step_ = (correction + angular_velocity_) * dt;
    ApplyRotation(last_step_);
    turn_.angle += last_step_;
    angular_velocity_ += response;
  } else if (angular_velocity_ != 0.0f) {
    last_step_ = angular_velocity_ * dt;
    ApplyRotation(last_step_);
    turn_.angle += last_step_;
  }
  UpdateMovingAudio();
  // Moves full turns from the angle into the count after the step: 359 plus a step of 3 is 362,
  // kept as 2 and one more turn, so the total is unchanged.
  turn_.Wrap();
  UpdateStartSound();
  // Taken after UpdateStartSound, which compares this frame's velocity with the last one's.
  previous_velocity_ = angular_velocity_;
  UpdateStopTimer();
}

void PuzzleItemRotatable::PlayLimitSound() {
  // The flag silences one call, hit or not, and is then cleared. After a sound, or after a touch
  // starts, the next update therefore stays quiet.
  if (hit_code_ == kNoHit || limit_sound_played_) {
    hit_code_ = kNoHit;
    limit_sound_played_ = false;
    return;
  }
  const AudioEventReference& sound = different_lower_hit_limit_audio_ && hit_code_ == kLowerHit
                                         ? lower_limit_hit_audio_
                                         : limit_hit_audio_;
  // Speed sets the loudness: 90 against a full volume speed of 360 plays at 0.25, and anything
  // above 360 at 1.
  float volume = Mathf::Clamp01(std::fabs(angular_velocity_) / full_volume_speed_);
  sound.PlayAtScaled({}, volume, 1.0f, GetTransform()->Position());
  limit_sound_played_ = true;
  hit_code_ = kNoHit;
}

void PuzzleItemRotatable::UpdateMovingAudio() {
  if (!moving_audio_source_.Exists()) return;
  float volume = moving_audio_source_.Volume();
  // All three are needed: the loop first fades out instead of being cut, and under a resting
  // finger it goes on silently, ready to swell again.
  if (volume < 0.01f && std::fabs(angular_velocity_) < kStillSpeed && !IsTouched()) {
    StopMovingAudio();
    return;
  }
  if (!moving_audio_source_.IsPlaying()) {
    moving_audio_source_.SetVolume(0.0f);
    moving_audio_source_.Play();
    volume = 0.0f;
  }
  float target = Mathf::Clamp01(std::fabs(angular_velocity_) / full_volume_speed_);
  moving_audio_source_.SetVolume(Mathf::Lerp(volume, target, MathUtil::Damp(volume_smoothing_)));
}

void PuzzleItemRotatable::UpdateStartSound() {
  if (!start_moving_audio_source_.Exists()) return;
  if (!(start_moving_audio_once_per_touch_ && start_sound_played_) &&
      std::fabs(last_step_) > Mathf::Epsilon) {
    // The speed has to be reached in one update from rest. With a threshold of 1, going 0, 0.6,
    // 1.2 is silent, as the second change no longer starts from 0. A reversal compares the whole
    // change: 30 to -20 counts as 50.
    bool starting = previous_velocity_ == 0.0f && angular_velocity_ != 0.0f &&
                    std::fabs(angular_velocity_) >= start_moving_speed_;
    bool reversing = Mathf::Sign(angular_velocity_) != Mathf::Sign(previous_velocity_) &&
                     std::fabs(angular_velocity_ - previous_velocity_) >= start_moving_speed_;
    if ((starting || reversing) && !start_moving_audio_source_.IsPlaying()) {
      start_moving_audio_source_.Play();
      start_sound_played_ = true;
    }
  }
  // Without the once-per-touch rule the sound is cut when the item halts; with it, the sound plays
  // to its end.
  if (!start_moving_audio_once_per_touch_ && start_moving_audio_source_.IsPlaying() &&
      std::fabs(angular_velocity_) <= Mathf::Epsilon) {
    start_moving_audio_source_.Stop();
  }
}

// A finger, a speed of 1 or more, or CanStop returning false each keeps the item from counting as
// resting. Velocity is not zeroed on going to sleep, so a remainder below 1 may stay in the field.
void PuzzleItemRotatable::UpdateStopTimer() {
  bool resting = std::fabs(angular_velocity_) < 1.0f && !IsTouched() && CanStop();
  if (linger_.Tick(resting, Time::DeltaTime(), LingerTime())) {
    StopMovingAudio();
    // Disabled before the hook runs, so an override of OnStoppedMoving that calls Wake finds the
    // item asleep and really wakes it.
    SetEnabled(false);
    OnStoppedMoving();
  }
}

std::unique_ptr<SavedState> PuzzleItemRotatable::CreateSavedState() {
  return std::make_unique<PuzzleItemRotatableState>();
}

void PuzzleItemRotatable::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemRotatableState*>(&state);
  if (record == nullptr) return;
  // Repairs the live angle too, not just the record, so the item and its save agree.
  if (std::isnan(turn_.angle)) turn_.angle = 0.0f;
  record->angle = turn_.angle;
  record->turns = turn_.turns;
  record->local_rotation = GetTransform()->LocalRotation();
  // Asleep, it is at rest: what its velocity still holds is no motion to take up.
  record->angular_velocity =
      Enabled() && std::isfinite(angular_velocity_) ? angular_velocity_ : 0.0f;
}

void PuzzleItemRotatable::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  // Has to come before the item is turned below, or the restored pose would be taken for the
  // unturned one and the angle applied twice on the next rebuild.
  CaptureInitialPose();
  const auto* record = dynamic_cast<const PuzzleItemRotatableState*>(&state);
  if (record != nullptr) {
    // A damaged record must not leave a non-finite pose.
    turn_.angle = std::isfinite(record->angle) ? record->angle : 0.0f;
    turn_.turns = record->turns;
  }
  // The velocity it had goes on: a settle, a spring or a glide ends where it would have.
  angular_velocity_ = record != nullptr && std::isfinite(record->angular_velocity)
                          ? record->angular_velocity
                          : 0.0f;
  ResetToInitialPose();
  ApplyRotation(turn_.angle);
  if (record != nullptr && restore_saved_rotation_) {
    // Replaces the rotation only; the position remains the one rebuilt from the angle.
    GetTransform()->SetLocalRotation(record->local_rotation);
  }
  // A resting item is saved asleep; restored asleep before its first frame it would never start
  // (nor find its collider) until a touch woke it, and that touch would be lost. Start puts it
  // to sleep again, unless it was saved awake.
  if (!HasStarted()) {
    // Read before the next line overwrites it: this is how Start learns whether the item was saved
    // awake.
    restored_awake_ = Enabled();
    SetEnabled(true);
  }
}

void PuzzleItemRotatable::SetAxis(const Vector3& axis) {
  if (!IsFinite(axis)) {
    ReportNonFinite("SetAxis");
    return;
  }
  // Kept as given, without normalising, so GetWorldAxis returns a vector of the same length.
  axis_ = axis;
}

void PuzzleItemRotatable::SetMaxSpeed(float speed) {
  if (!std::isfinite(speed)) {
    ReportNonFinite("SetMaxSpeed");
    return;
  }
  // A faster item is not slowed here: AngularVelocity reports the new limit at once, and the field
  // is cut in the next Update.
  max_speed_ = speed;
}

void PuzzleItemRotatable::SetSensitivity(float sensitivity) {
  if (!std::isfinite(sensitivity)) {
    ReportNonFinite("SetSensitivity");
    return;
  }
  sensitivity_ = sensitivity;
}

void PuzzleItemRotatable::RegisterType(engine::TypeBuilder<PuzzleItemRotatable>& t) {
  // A load rebuilds the pose from the angle (the saved rotation is only read back with
  // RestoreSavedRotation), where play turned it step by step: the two differ by rounding.
  SaveStateDigest::LeaveOut({"PuzzleItemRotatableState", "", "LocalRotation"});
  // The touch messages name the base methods, but calls through pointers to virtual members still
  // reach a subclass's override.
  t.Base<PuzzleItem>()
      .Field("AxisSpace", &PuzzleItemRotatable::axis_space_)
      .Field("Axis", &PuzzleItemRotatable::axis_)
      .Field("MaxSpeed", &PuzzleItemRotatable::max_speed_)
      .Field("Sensitivity", &PuzzleItemRotatable::sensitivity_)
      .Field("RestoreSavedRotation", &PuzzleItemRotatable::restore_saved_rotation_)
      .Field("PlaneCollider", &PuzzleItemRotatable::plane_collider_)
      .Field("VolumeSmoothing", &PuzzleItemRotatable::volume_smoothing_)
      .Field("MovingAudio", &PuzzleItemRotatable::moving_audio_)
      .Field("LimitHitAudio", &PuzzleItemRotatable::limit_hit_audio_)
      .Field("DifferentLowerHitLimitAudio", &PuzzleItemRotatable::different_lower_hit_limit_audio_)
      .Field("LowerLimitHitAudio", &PuzzleItemRotatable::lower_limit_hit_audio_)
      .Field("StartMovingAudio", &PuzzleItemRotatable::start_moving_audio_)
      .Field("StartMovingSpeed", &PuzzleItemRotatable::start_moving_speed_)
      .Field("FullVolumeSpeed", &PuzzleItemRotatable::full_volume_speed_)
      .Field("StartMovingAudioOncePerTouch",
             &PuzzleItemRotatable::start_moving_audio_once_per_touch_)
      .Field("PlaneMode", &PuzzleItemRotatable::plane_mode_)
      .Field("StopWhenSolved", &PuzzleItemRotatable::stop_when_solved_)
      .Field("ViewPlaneThreshold", &PuzzleItemRotatable::view_plane_threshold_)
      .Message("OnTouchStart", &PuzzleItemRotatable::OnTouchStart)
      .Message("OnTouchMove", &PuzzleItemRotatable::OnTouchMove)
      .Message("OnTouchEnd", &PuzzleItemRotatable::OnTouchEnd);
}

}  // namespace cindral
