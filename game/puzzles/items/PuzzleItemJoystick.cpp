/*
 * Drives a handle that turns about an axis and slides along another. Touch messages turn the
 * finger's position into an angular and a push velocity, and Update integrates both, keeps them
 * within their limits, reports solved or unsolved, and lets a released handle swing to rest.
 * Retract drives the slide home with input blocked until it arrives. The component is disabled
 * while idle, and a touch or Retract wakes it. angle_ and push_position_ mirror the transforms, so
 * each move must change both.
 */
#include "game/puzzles/items/PuzzleItemJoystick.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/CindralController.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kIdleSeconds = 1.0f;
constexpr float kRestPull = 20.0f * 1000.0f;
constexpr float kStillDistance = 0.01f;

// Gives null for a missing clip, so code that uses a loop checks its source first.
engine::AudioSource* AddLoop(engine::GameObject* object, engine::AudioClip* clip) {
  if (clip == nullptr) return nullptr;
  engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
  source->SetLoop(true);
  source->SetPlayOnAwake(false);
  source->SetClip(clip);
  return source;
}

// Starts silent; Update raises the volume with the speed.
void Restart(engine::AudioSource* source) {
  if (source == nullptr) return;
  source->SetVolume(0.0f);
  source->Play();
}
}  // namespace

void PuzzleItemJoystick::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  SetEnabled(false);
  if (handle_.Get() == nullptr) ReportConfigurationError("Handle", "no handle is set");
  if (centre_of_mass_.Get() == nullptr)
    ReportConfigurationError("CentreOfMass", "no centre of mass is set");
  // LoadState may already have recorded the rest and moved the handle. Reading it again here would
  // take the pushed position for the rest.
  if (!handle_rest_known_) {
    if (engine::Transform* part = handle_.Get()) handle_rest_ = part->LocalPosition();
    handle_rest_known_ = true;
  }
  rotation_loop_ = AddLoop(GetGameObject(), rotation_loop_clip_.Get());
  push_loop_ = AddLoop(GetGameObject(), push_loop_clip_.Get());
}

Vector3 PuzzleItemJoystick::WorldRotationAxis() const {
  return GetTransform()->Rotation() * rotation_axis_;
}

Vector3 PuzzleItemJoystick::WorldPushDirection() const {
  const engine::Transform* part = handle_.Get();
  if (part == nullptr || part->Parent() == nullptr) return push_axis_;
  return part->Rotation() * push_axis_;
}

// Guards the divisions by the push distance. The comparison also turns NaN away, and the flag
// keeps a check made every frame from filling the log.
bool PuzzleItemJoystick::PushDistanceUsable() {
  if (push_distance_ > 0.0f) return true;
  if (!push_distance_logged_) {
    push_distance_logged_ = true;
    engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(), "#",
                                   TypeName(), ", field PushDistance: ", push_distance_,
                                   " is no push distance; the steps measured by it are skipped"),
                       this);
  }
  return false;
}

void PuzzleItemJoystick::OnTouchStart(TouchRecord& touch) {
  if (IsMisconfigured()) return;
  // Cancelled, but the drag set-up below still runs, as for any touch.
  if (retracting_) CancelTouch(touch);
  SetEnabled(true);
  idle_timer_ = 0.0f;
  // A hold at an end of the slide belongs to one touch and must not carry over to the next.
  held_end_ = 0;
  engine::Camera* camera = touch.Camera();
  engine::Transform* item = GetTransform();
  const Vector3 axis = WorldRotationAxis();
  engine::RaycastHit hit;
  const engine::Collider* collider = Collider();
  bool hit_item = false;
  if (camera != nullptr && collider != nullptr) {
    const engine::Vector2& at = touch.PixelPosition();
    hit_item = collider->Raycast(camera->ScreenPointToRay(Vector3(at.x, at.y, 0.0f)), hit,
                                 Mathf::Infinity);
  }
  if (hit_item) {
    float facing = std::abs(Vector3::Dot(axis, camera->GetTransform()->Forward()));
    // Looking along the axis gives a value near 1, and the finger then turns the item around it.
    // Looking across it gives a value near 0, and the finger pushes the slide.
    mode_ = facing > mode_threshold_ ? kAxisFacing : kAxisAcross;
    engine::Transform* part = mode_ == kAxisFacing ? item : handle_.Get();
    if (part == nullptr) part = item;
    // Kept in the space of the part the finger moves, so the point travels with it. OnTouchMove
    // must choose the same part to turn it back into world space.
    grab_point_ = part->InverseTransformPoint(hit.point);
    Vector3 normal = mode_ == kAxisFacing ? axis : Vector3::Up();
    // Shifts the plane along its normal until it holds the touched point, with its origin in line
    // with the item. For an item at (0, 0, 0), normal up and a hit at (1, 2, 3), the origin is (0,
    // 2, 0).
    float offset = Vector3::Dot(hit.point - item->Position(), normal);
    plane_origin_ = item->Position() + normal * offset;
    drag_plane_ = engine::Plane(normal, plane_origin_);
  } else {
    // A touch that missed the collider keeps the mode and grab point of before and drags on the
    // plane through the item.
    drag_plane_ = engine::Plane(axis, item->Position());
    plane_origin_ = item->Position();
  }
  Restart(rotation_loop_.Get());
  if (can_push_) Restart(push_loop_.Get());
}

void PuzzleItemJoystick::OnTouchMove(TouchRecord& touch) {
  const float dt = engine::Time::DeltaTime();
  // The velocities below are divided by dt.
  if (MathUtil::ApproxEqual(dt, 0.0f, 0.0001f)) return;
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return;
  const engine::Vector2& at = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(Vector3(at.x, at.y, 0.0f));
  float enter = 0.0f;
  if (!drag_plane_.Raycast(ray, enter)) {
    angular_velocity_ = 0.0f;
    return;
  }
  const Vector3 p = ray.GetPoint(enter);
  const Vector3 d = p - plane_origin_;
  // This close to the origin the finger gives no dependable direction to turn towards.
  if (d.Magnitude() < kStillDistance) {
    angular_velocity_ = push_velocity_ = 0.0f;
    return;
  }
  engine::Transform* part = mode_ == kAxisFacing ? GetTransform() : handle_.Get();
  if (part == nullptr) part = GetTransform();
  // The part has moved since the grab, so the point may have left the drag plane; projecting it
  // back makes it comparable with the finger.
  const Vector3 g = drag_plane_.ClosestPointOnPlane(part->TransformPoint(grab_point_));
  const Vector3 arm = g - plane_origin_;
  if (arm.Magnitude() < kStillDistance) {
    angular_velocity_ = push_velocity_ = 0.0f;
    return;
  }
  push_velocity_ = 0.0f;
  if (can_push_) {
    // A finger still beyond the end it pushed the slide to holds the slide there. Measured along
    // the push direction of that moment: the item may turn on meanwhile, and once the slide's
    // axis has turned past the drag plane's normal the same finger would read as pulling back.
    if (held_end_ != 0 &&
        Vector3::Dot(p - g, held_direction_) * static_cast<float>(held_end_) <= 0.0f)
      held_end_ = 0;
    // Not an else: a finger that has just come back past the grab point moves the slide in this
    // same call.
    if (held_end_ == 0) {
      const Vector3 direction = WorldPushDirection();
      const float lead = Vector3::Dot(p - g, direction);
      // The finger's lead beyond an end of the travel moves nothing: it is no push, and must not
      // turn the item as one. The slide goes to that end and is held there.
      const float to_end = std::max(push_distance_ - push_position_, 0.0f);
      const float to_start = -std::max(push_position_, 0.0f);
      if (lead >= to_end && lead > 0.0f) {
        held_end_ = 1;
      } else if (lead <= to_start && lead < 0.0f) {
        held_end_ = -1;
      }
      if (held_end_ != 0) held_direction_ = direction;
      // The speed that closes the lead in one step, cut to the travel left. With a distance of
      // 0.1, a position of 0.08 and a lead of 0.05, the slide gets 0.02 / dt and is then held at
      // the end.
      push_velocity_ = Mathf::Clamp(lead, to_start, to_end) / dt;
    }
  }
  if (mode_ == kAxisFacing) {
    // Clamping at 0 limits one step to 90 degrees, and clamping at 1 keeps rounding from giving
    // acos a value it cannot take.
    float cosine = Mathf::Clamp01(Vector3::Dot(d.Normalized(), arm.Normalized()));
    float angle = std::acos(cosine) * Mathf::Rad2Deg;
    // The cross product points along the axis when the grabbed point is ahead of the finger in the
    // positive sense, so the item must turn back.
    bool negative = Vector3::Dot(WorldRotationAxis(), Vector3::Cross(d, arm)) > 0.0f;
    angular_velocity_ = (negative ? -angle : angle) / dt;
  } else if (PushDistanceUsable()) {
    // Pushing also turns the item. At half the push distance per second l is 0.5, which adds -45
    // degrees per second on each move until Update caps the speed. Below a tenth the turn dies
    // away instead.
    float l = Mathf::Clamp(push_velocity_ / push_distance_, -1.0f, 1.0f);
    if (std::abs(l) > 0.1f)
      angular_velocity_ += -90.0f * l;
    else
      angular_velocity_ = Mathf::MoveTowards(angular_velocity_, 0.0f, 360.0f * dt);
  }
}

void PuzzleItemJoystick::OnTouchEnd(TouchRecord&) {
  // The message explains a handle that cannot be pushed, so one that can be pushed, or has no
  // text, ends the touch without it.
  if (can_push_ || locked_message_.empty()) return;
  if (HudRoot* hud = HudRoot::Instance()) hud->ShowMessageBox(locked_message_, {}, 0, 0, 0.6f);
}

void PuzzleItemJoystick::Retract() {
  // A second call would block input again while the retraction unblocks once.
  if (retracting_) return;
  if (IsMisconfigured()) {
    // Inert, it would never come home to unblock the input.
    engine::Log::Warning("Retract ignored by the inert joystick " + GetGameObject()->Path(), this);
    return;
  }
  retracting_ = true;
  SetEnabled(true);
  if (CindralController* controller = CindralController::Instance()) {
    controller->BlockInput();
    // Remembered so that the release goes to the controller that was blocked, whatever Instance
    // returns by then.
    blocked_ = controller;
  }
  Restart(push_loop_.Get());
}

// Forgetting the controller makes a second call do nothing, so one block is never released twice.
void PuzzleItemJoystick::ReleaseBlock() {
  if (CindralController* controller = blocked_.Get()) controller->UnblockInput();
  blocked_.Reset();
}

void PuzzleItemJoystick::EndRetract() {
  // Cleared before the event, so that a handler may call Retract again without being turned away.
  retracting_ = false;
  ReleaseBlock();
  Retracted.Invoke(this);
}

void PuzzleItemJoystick::OnDisable() {
  // Switched off mid-retraction: the input it blocked must not stay blocked.
  if (retracting_) {
    retracting_ = false;
    ReleaseBlock();
  }
}

void PuzzleItemJoystick::OnDestroy() {
  if (retracting_) {
    retracting_ = false;
    ReleaseBlock();
  }
  PuzzleItem::OnDestroy();
}

// Shifts the handle by a world distance, converted to its parent's space because the local
// position is what is set. It leaves push_position_ alone; the caller keeps that in step.
void PuzzleItemJoystick::MoveHandle(float distance) {
  engine::Transform* part = handle_.Get();
  if (part == nullptr) return;
  Vector3 world = WorldPushDirection() * distance;
  engine::Transform* parent = part->Parent();
  part->SetLocalPosition(part->LocalPosition() +
                         (parent != nullptr ? parent->InverseTransformDirection(world) : world));
}

// Looks one step ahead and, where that step would leave the range, moves straight to the limit and
// cancels the speed or reverses it. The angle is kept between min_angle_ and 0, the slide between
// 0 and push_distance_.
void PuzzleItemJoystick::ApplyLimits(float dt, bool released) {
  float a = angle_ + angular_velocity_ * dt;
  float correction = 0.0f;
  if (a > 0.0f)
    correction = -a;
  else if (a < min_angle_)
    correction = min_angle_ - a;
  if (correction != 0.0f) {
    // The step and its correction together end on the limit: from -2 at 100 degrees per second and
    // dt 0.1 the step would reach 8, the correction is -8 and the turn is 2, giving 0.
    float turn = correction + angular_velocity_ * dt;
    GetTransform()->Rotate(rotation_axis_, turn, engine::Space::kSelf);
    angle_ += turn;
    // Bounces just when released and fast enough; under a finger, or when slow, it stops dead.
    angular_velocity_ =
        released && std::abs(angular_velocity_) > bounce_speed_ ? -angular_velocity_ * bounce_ : 0.0f;
  }
  float s = push_position_ + push_velocity_ * dt;
  float push_correction = 0.0f;
  bool at_start = false;
  if (s < 0.0f) {
    push_correction = -s;
    at_start = true;
  } else if (s > push_distance_) {
    push_correction = -(s - push_distance_);
  }
  if (push_correction != 0.0f || at_start) {
    float move = push_correction + push_velocity_ * dt;
    MoveHandle(move);
    push_position_ += move;
    // Update still adds push_velocity_ * dt after this call, which would carry the slide past the
    // end again.
    push_velocity_ = 0.0f;
    // Arriving home is what ends a retraction. One begun with the slide already at 0 ends as soon
    // as the speed turns negative.
    if (at_start && retracting_) EndRetract();
  }
}

void PuzzleItemJoystick::Update() {
  if (IsMisconfigured()) return;
  const float dt = engine::Time::DeltaTime();
  const bool released = !IsTouched();
  angular_velocity_ = Mathf::Clamp(angular_velocity_, -max_angular_speed_, max_angular_speed_);
  if (retracting_)
    push_velocity_ = std::max(push_velocity_ - retract_acceleration_ * dt, -retract_max_speed_);
  // Must run before the moves below, which apply the velocities without checking any limit.
  ApplyLimits(dt, released);
  GetTransform()->Rotate(rotation_axis_, angular_velocity_ * dt, engine::Space::kSelf);
  angle_ += angular_velocity_ * dt;
  MoveHandle(push_velocity_ * dt);
  push_position_ += push_velocity_ * dt;
  // Solving needs the slide at rest or moving outward, unsolving needs it moving back. A slide
  // resting short of the distance changes nothing.
  if (push_velocity_ >= 0.0f && push_position_ >= solved_distance_) {
    ItemSolved();
  } else if (push_velocity_ < 0.0f && push_position_ < solved_distance_ && !keep_solved_on_return_) {
    Unsolve();
  }
  if (released) {
    if (const engine::Component* rest = centre_of_mass_.Get()) {
      Vector3 r = GetTransform()->Position() - rest->GetTransform()->Position();
      // The pull grows with the horizontal offset between the item and its centre of mass, and
      // vanishes when one is straight above the other.
      r.y = 0.0f;
      float h = r.Magnitude();
      float side =
          Vector3::Dot(Vector3::Cross(r, WorldRotationAxis()), Vector3::Up()) > 0.0f ? -1.0f : 1.0f;
      angular_velocity_ += dt * kRestPull * h * side;
    }
    // The pull has changed the speed since the first check, so the limits are tested again.
    ApplyLimits(dt, released);
    // Raising to dt makes the loss independent of the frame rate: a damping of 0.75 leaves a
    // quarter of the speed after one second, however many frames it took.
    angular_velocity_ *= std::pow(Mathf::Clamp01(1.0f - rotation_damping_), dt);
    push_velocity_ *= std::pow(Mathf::Clamp01(1.0f - push_damping_), dt);
  }
  if (engine::AudioSource* turn = rotation_loop_.Get())
    if (rotation_loop_full_speed_ > 0.0f)
      turn->SetVolume(Mathf::Clamp01(std::abs(angular_velocity_) / rotation_loop_full_speed_));
  if (engine::AudioSource* slide = push_loop_.Get())
    if (push_loop_full_speed_ > 0.0f)
      slide->SetVolume(Mathf::Lerp(
          slide->Volume(), Mathf::Clamp01(std::abs(push_velocity_) / push_loop_full_speed_),
          MathUtil::Damp(push_loop_volume_rate_)));
  // Plays once, when the slide passes the given fraction of its travel. The flag is saved, so
  // loading does not bring the sound back.
  if (pushed_clip_.Get() != nullptr && !pushed_clip_played_ && PushDistanceUsable() &&
      push_position_ / push_distance_ > pushed_clip_fraction_) {
    GameUtils::PlayOneShot(pushed_clip_.Get(), AmbientAudioManager::MovementGroup(), 1.0f);
    pushed_clip_played_ = true;
  }
  // Sleeps after a full second of stillness rather than at once, since a swinging handle is also
  // slow for a moment at each turning point.
  if (std::abs(angular_velocity_) < 1.0f && std::abs(push_velocity_) < 1.0f && released && !retracting_) {
    idle_timer_ += dt;
    if (idle_timer_ > kIdleSeconds) {
      SetEnabled(false);
      if (engine::AudioSource* s = rotation_loop_.Get()) s->Stop();
      if (engine::AudioSource* s = push_loop_.Get()) s->Stop();
    }
  } else {
    idle_timer_ = 0.0f;
  }
}

std::unique_ptr<SavedState> PuzzleItemJoystick::CreateSavedState() {
  return std::make_unique<PuzzleItemJoystickState>();
}

// Adds the slide, whether it can be pushed and whether the clip has played. A record of another
// type gets the base part alone.
void PuzzleItemJoystick::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  if (auto* record = dynamic_cast<PuzzleItemJoystickState*>(&state)) {
    record->push_position = push_position_;
    record->can_push = can_push_;
    record->pushed_clip_played = pushed_clip_played_;
  }
}

void PuzzleItemJoystick::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemJoystickState*>(&state);
  if (record == nullptr) return;
  can_push_ = record->can_push;
  pushed_clip_played_ = record->pushed_clip_played;
  float position = record->push_position;
  // A NaN would fail every limit comparison and spread into the handle's position.
  if (!std::isfinite(position)) {
    engine::Log::Warning("A saved joystick slide is not finite; it starts at 0", this);
    position = 0.0f;
  }
  push_position_ = position;
  engine::Transform* part = handle_.Get();
  if (part == nullptr) return;
  // Loaded before the first frame, the part still stands at its rest.
  if (!handle_rest_known_) {
    handle_rest_ = part->LocalPosition();
    handle_rest_known_ = true;
  }
  // Placed from the rest, not from where it stands, so loading twice does not add the slide twice.
  // A position outside the travel is brought back by ApplyLimits at the next update.
  part->SetLocalPosition(handle_rest_);
  MoveHandle(push_position_);
}

// The angle, the velocities and the slide's position are run-time state and are not registered as
// fields; the slide is kept through SaveState.
void PuzzleItemJoystick::RegisterType(engine::TypeBuilder<PuzzleItemJoystick>& t) {
  using C = PuzzleItemJoystick;
  t.Base<PuzzleItem>()
      .Description("Joystick input item for use with machinery")
      .Field("Handle", &C::handle_)
      .Field("CentreOfMass", &C::centre_of_mass_)
      .Field("RotationAxis", &C::rotation_axis_)
      .Field("PushAxis", &C::push_axis_)
      .Field("PushDistance", &C::push_distance_)
      .Field("SolvedDistance", &C::solved_distance_)
      .Field("CanPush", &C::can_push_)
      .Field("RotationDamping", &C::rotation_damping_)
      .Field("PushDamping", &C::push_damping_)
      .Field("MaxAngularSpeed", &C::max_angular_speed_)
      .Field("MinAngle", &C::min_angle_)
      .Field("BounceSpeed", &C::bounce_speed_)
      .Field("Bounce", &C::bounce_)
      .Field("RotationLoopClip", &C::rotation_loop_clip_)
      .Field("PushLoopClip", &C::push_loop_clip_)
      .Field("RotationLoopFullSpeed", &C::rotation_loop_full_speed_)
      .Field("PushLoopFullSpeed", &C::push_loop_full_speed_)
      .Field("PushLoopVolumeRate", &C::push_loop_volume_rate_)
      .Field("PushedClip", &C::pushed_clip_)
      .Field("PushedClipFraction", &C::pushed_clip_fraction_)
      .Field("RetractMaxSpeed", &C::retract_max_speed_)
      .Field("RetractAcceleration", &C::retract_acceleration_)
      .Field("LockedMessage", &C::locked_message_)
      .Field("KeepSolvedOnReturn", &C::keep_solved_on_return_)
      .Field("Mode", &C::mode_)
      .Field("ModeThreshold", &C::mode_threshold_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
