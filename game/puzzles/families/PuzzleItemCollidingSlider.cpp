/*
 * Moves an item along a straight track by a velocity that touches and automatic drive set, and
 * stops it at the track's ends and at chosen colliders. Touch handlers only change velocity_;
 * Update then moves the item, drives or damps it, sweeps the hit points, applies the ends, raises
 * events and tests for the solution. Track positions, axis and velocity are held in the parent's
 * space, while the rays use world space. EnsureGeometry must run before the track is used, and
 * each update ends by storing the hit points' positions, from which the next sweep starts.
 */
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"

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
#include "game/puzzles/families/SlideMath.h"

namespace cindral {

using engine::Mathf;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kRayLength = 5.0f;

Vector3 PixelPoint(const engine::Vector2& p) { return Vector3(p.x, p.y, 0.0f); }

bool IsNearZero(const Vector3& v, float tolerance) {
  return std::fabs(v.x) <= tolerance && std::fabs(v.y) <= tolerance && std::fabs(v.z) <= tolerance;
}

}  // namespace

std::string PuzzleItemCollidingSlider::MissingTrack() const {
  return SlideMath::TrackLacks(axis_, length_);
}

void CollidingSliderState::RegisterFields(SavedStateBuilder<CollidingSliderState>& b) {
  b.Base<PuzzleItemState>()
      .Field("SolutionFraction", &CollidingSliderState::solution_fraction)
      .Field("AutoMoveFraction", &CollidingSliderState::auto_move_fraction)
      .Field("ForcedAutoMove", &CollidingSliderState::forced_auto_move)
      .Field("LocalPosition", &CollidingSliderState::local_position)
      .Field("LocalRotation", &CollidingSliderState::local_rotation)
      .Field("StartPosition", &CollidingSliderState::start_position)
      .Field("EndPosition", &CollidingSliderState::end_position)
      .Field("Length", &CollidingSliderState::length)
      .Field("Velocity", &CollidingSliderState::velocity);
}

void HitPoint::RegisterStruct(engine::StructBuilder<HitPoint>& b) {
  b.Field("Point", &HitPoint::point)
      .Field("LastPosition", &HitPoint::last_position)
      .Field("Direction", &HitPoint::direction);
}

// Derives the track once from the pose the item has at the first call; later calls keep it, even
// after the item has moved. With a local start at the origin, axis x, no rotation and length 2,
// the end is (2, 0, 0).
void PuzzleItemCollidingSlider::EnsureGeometry() {
  if (geometry_ready_) return;
  geometry_ready_ = true;
  Transform* transform = GetTransform();
  slide_axis_ = transform->LocalRotation() * axis_.Normalized();
  start_position_ = transform->LocalPosition();
  end_position_ = start_position_ + slide_axis_ * length_;
  initial_start_position_ = start_position_;
}

std::vector<PuzzleItem::RestPose> PuzzleItemCollidingSlider::RestPoses() {
  if (!MissingTrack().empty()) return {};
  EnsureGeometry();
  const engine::Quaternion rotation = GetTransform()->LocalRotation();
  return {{"at the start of its track", start_position_, rotation},
          {"at the end of its track", end_position_, rotation}};
}

void PuzzleItemCollidingSlider::Start() {
  PuzzleItem::Start();
  // Read before EnsureGeometry sets it. LoadState fixes the geometry as well, so a true value here
  // keeps the start fraction from overwriting a restored position.
  bool restored_first = geometry_ready_;
  EnsureGeometry();
  if (!restored_first) {
    GetTransform()->SetLocalPosition(start_position_ + slide_axis_ * (start_fraction_ * length_));
    // A slider that starts at its far end has its track turned round, so that its displacement
    // starts at 0. With length 2 it sits at 2, which becomes the new start, and the old start
    // becomes the end.
    if (start_fraction_ == 1.0f) FlipDirection();
    initial_start_position_ = start_position_;
  }
  moving_loop_.Spawn(moving_loop_sound_, GetTransform());
  CacheHitPointPositions();
}

void PuzzleItemCollidingSlider::OnDestroy() {
  moving_loop_.ReleaseFrom(this);
  PuzzleItem::OnDestroy();
}

Vector3 PuzzleItemCollidingSlider::WorldAxis() const {
  Transform* parent = GetTransform()->Parent();
  return parent != nullptr ? parent->TransformDirection(slide_axis_) : slide_axis_;
}

// Signed distance from the start along the axis: negative before the start and above length_ past
// the end, which is how Update notices an overrun.
float PuzzleItemCollidingSlider::Displacement() const {
  return Vector3::Dot(GetTransform()->LocalPosition() - start_position_, slide_axis_);
}

void PuzzleItemCollidingSlider::OnTouchStart(TouchRecord& touch) {
  if (!Enabled() || forced_auto_move_) {
    CancelTouch(touch);
    return;
  }
  // Locks count only for a slider that is already solved: one solved locking item is enough to
  // refuse the touch, and null entries are passed over.
  if (IsSolved()) {
    for (const engine::Ref<PuzzleItem>& item : locking_items_) {
      PuzzleItem* lock = item.Get();
      if (lock != nullptr && lock->IsSolved()) {
        CancelTouch(touch);
        return;
      }
    }
  }
  velocity_ = Vector3::Zero();
  moving_loop_.Play();
}

void PuzzleItemCollidingSlider::OnTouchMove(TouchRecord& touch) {
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return;
  Vector3 w = WorldAxis();
  engine::Plane plane;
  if (!SlideMath::DragPlane(w, camera->GetTransform()->Forward(), GetTransform()->Position(),
                            plane))
    return;
  engine::Ray now = camera->ScreenPointToRay(PixelPoint(touch.PixelPosition()));
  engine::Ray before = camera->ScreenPointToRay(PixelPoint(touch.PreviousPixelPosition()));
  float d_now = 0.0f;
  float d_before = 0.0f;
  if (!plane.Raycast(now, d_now) || !plane.Raycast(before, d_before)) return;
  float moved = Vector3::Dot(w, now.GetPoint(d_now) - before.GetPoint(d_before));
  // A frame that takes no time moves nothing.
  velocity_ = slide_axis_ * SlideMath::SpeedFor(moved, engine::Time::DeltaTime());
}

void PuzzleItemCollidingSlider::Update() {
  float dt = engine::Time::DeltaTime();
  Transform* transform = GetTransform();
  bool touched = IsTouched();
  // A solved slider that locks or has gravity may not move on towards its end, while motion back
  // towards the start is left alone.
  if (IsSolved() && (lock_when_solved_ || WithGravity()) &&
      Vector3::Dot(velocity_, slide_axis_) > 0.0f) {
    velocity_ = Vector3::Zero();
  }
  ApplyGravity(touched, dt);

  float d0 = Displacement();
  Vector3 p0 = transform->LocalPosition();
  // The outer hundredth of the track at each side counts as its end: with length 2, up to 0.02 and
  // from 1.98. The state before the move is kept so that events are raised on a change only.
  float band = 0.01f * length_;
  bool was_at_end = d0 <= band || d0 >= length_ - band;
  bool was_at_trigger = MathUtil::ApproxEqual(d0, trigger_point_ * length_, trigger_tolerance_);

  if (!IsNearZero(velocity_, 1e-6f)) transform->SetLocalPosition(p0 + velocity_ * dt);
  float d = Displacement();
  // Runs after the move, so the velocity it sets reaches the position only in the next frame,
  // while the sweep below already reads its sign.
  DriveOrDamp(ClampDisplacement(d), touched, dt);

  float speed_before_sweep = velocity_.Magnitude();
  float s = Vector3::Dot(velocity_, slide_axis_);
  bool collided = Sweep(d0, p0, d);
  bool collision_sound_due = false;
  if (collided) {
    collision_sound_due = !MathUtil::ApproxEqualVector3Default(transform->LocalPosition(), p0);
    if (WithGravity()) {
      // The gravity variant sounds the collision at once.
      if (collision_sound_due) collision_sound_.PlayAt({}, transform->Position());
      collision_sound_due = false;
    } else {
      collision_sound_due = collision_sound_due && collision_sound_.IsValid();
    }
  }
  // The ends act only on outward motion, judged by the speed from before the sweep. After a
  // collision Sweep has rewritten d, so an item set back inside the track is not sent to the end.
  if (d > length_ && s > 0.0f) {
    transform->SetLocalPosition(end_position_);
    velocity_ = Vector3::Zero();
  } else if (d < 0.0f && s < 0.0f) {
    transform->SetLocalPosition(start_position_);
    velocity_ = Vector3::Zero();
  }
  if (collided) velocity_ = Vector3::Zero();

  UpdateLoop(touched);

  float d1 = Displacement();
  bool at_lower = d1 <= band;
  bool at_upper = d1 >= length_ - band;
  bool between = !at_lower && !at_upper;
  // A release needs the item to leave an end band, a hit needs it to enter one from between. With
  // length 2, a move from 1.9 to 1.99 raises UpperLimitHit and one from 1.99 to 1.9
  // UpperLimitReleased.
  if (was_at_end || between) {
    if (between && was_at_end) {
      if (d1 < length_ * 0.5f) {
        LowerLimitReleased.Invoke(this);
      } else {
        UpperLimitReleased.Invoke(this);
      }
    }
  } else {
    if (limit_sound_.IsValid()) {
      limit_sound_.PlayAtScaled({}, Mathf::Clamp01(speed_before_sweep / full_volume_speed_), 1.0f,
                                transform->Position());
      // One impact gives one sound: the limit sound replaces the collision sound still waiting.
      collision_sound_due = false;
    }
    if (d1 < length_ * 0.5f) {
      LowerLimitHit.Invoke(this);
    } else {
      UpperLimitHit.Invoke(this);
    }
  }

  // Raised on arrival only, because was_at_trigger was taken before the move. With length 2 and a
  // trigger point of 0.5 the place is at displacement 1.
  if (!WithGravity() && MathUtil::ApproxEqual(d1, trigger_point_ * length_, trigger_tolerance_) &&
      !was_at_trigger && TriggerPointHit.HasHandlers()) {
    engine::Log::Info("Colliding slider reached its trigger point", this);
    TriggerPointHit.Invoke(this);
  }

  if (collision_sound_due && dt > 0.0f) {
    // The speed comes from the distance really covered, since velocity_ is already zero after a
    // collision. Moving 0.05 in 0.02 s gives 2.5, which is half volume when the full volume speed
    // is 5.
    float speed = Vector3::Distance(p0, transform->LocalPosition()) / dt;
    if (speed > collision_sound_min_speed_) {
      collision_sound_.PlayAtScaled({}, Mathf::Clamp01(speed / full_volume_speed_), 1.0f,
                                    transform->Position());
    }
  }

  if (!touched || !solve_only_when_released_) SolveTest(d1);
  // Last, because the solve test may have snapped the item; the next sweep has to start from where
  // the points really are.
  CacheHitPointPositions();
}

void PuzzleItemCollidingSlider::DriveOrDamp(float clamped, bool touched, float dt) {
  bool drive = auto_move_ || forced_auto_move_ ||
               (auto_move_edge_zone_ > 0.0f &&
                (clamped < auto_move_edge_zone_ || clamped > length_ - auto_move_edge_zone_));
  // Held by a finger, an automatic slider keeps the finger's speed undamped.
  if (drive && touched && auto_move_) return;
  if (!drive || touched) {
    // Raising the factor to dt makes the loss independent of the frame rate: damping 0.9 leaves a
    // tenth of the speed after one second, in however many frames.
    velocity_ *= std::pow(Mathf::Clamp01(1.0f - damping_), dt);
    return;
  }
  bool moving_range = 1e-5f < clamped && clamped < length_ - 1e-5f;
  if (!(moving_range || forced_auto_move_ || (clamped > 0.0f && auto_move_to_start_))) return;
  float s = Vector3::Dot(velocity_, slide_axis_);
  // Without auto_move_ the edge zone pulls to the nearer end, unless auto_move_to_start_ decides
  // below. With length 2 and a zone of 0.3, a slider let go at 1.8 heads for 2.
  if (!auto_move_ && auto_move_edge_zone_ > 0.0f) {
    s = clamped > length_ * 0.5f ? auto_move_speed_ : -auto_move_speed_;
  }
  bool to_end = false;
  if (auto_move_to_start_) {
    to_end = false;
  } else if (std::fabs(s) < 1e-5f) {
    to_end = clamped >= length_ * 0.5f;
  } else {
    to_end = s > 0.0f;
  }
  // Without a ramp time the slider reaches its speed at once instead of dividing by zero.
  bool ramp = auto_move_ramp_time_ > 0.0f;
  // Speed 2 with a ramp time of 0.5 and a frame of 0.02 adds 0.08 each frame; the last addition
  // can pass the set speed by less than one such step.
  float step = ramp ? dt * auto_move_speed_ / auto_move_ramp_time_ : 0.0f;
  if (to_end && s < auto_move_speed_) {
    s = ramp ? s + step : auto_move_speed_;
  } else if (!to_end && s > -auto_move_speed_) {
    s = ramp ? s - step : -auto_move_speed_;
  }
  velocity_ = slide_axis_ * s;
}

// Finds the nearest blocker ahead of the hit points and, if the move went past it, sets the item
// back and rewrites d. Returns true only for a set-back.
bool PuzzleItemCollidingSlider::Sweep(float d0, const Vector3& p0, float& d) {
  if (hit_points_.empty() || blocking_colliders_.empty() || !collision_enabled_) return false;
  Transform* transform = GetTransform();
  float s = Vector3::Dot(velocity_, slide_axis_);
  Vector3 w = WorldAxis();
  float max_distance =
      WithGravity() ? Vector3::Distance(p0, transform->LocalPosition()) : kRayLength;
  bool found = false;
  float nearest = 0.0f;
  float nearest_sign = 1.0f;
  for (const engine::Ref<engine::Collider>& blocker : blocking_colliders_) {
    engine::Collider* collider = blocker.Get();
    if (collider == nullptr) continue;
    for (const HitPoint& point : hit_points_) {
      if (point.point.Get() == nullptr) continue;
      // Direction 0 marks a point that leads towards the end, any other value one that leads
      // towards the start; points on the trailing side are skipped.
      bool forward = point.direction == 0;
      if (forward && s < 0.0f) continue;
      if (!forward && s > 0.0f) continue;
      float sign = point.Sign();
      // The ray starts at the point's place before the move, drawn back by the margin, so a
      // surface the point already touches is still ahead of it.
      engine::Ray ray(point.last_position - w * (sign * collision_margin_), w * sign);
      engine::RaycastHit hit;
      if (!collider->Raycast(ray, hit, max_distance)) continue;
      if (!found || hit.distance < nearest) {
        found = true;
        nearest = hit.distance;
        nearest_sign = sign;
      }
    }
  }
  if (!found) return false;
  // The margin added behind the ray's start comes off the distance again. From displacement 1 with
  // margin 0.05, a hit at 0.35 gives the limit 1.3, and a move to 1.5 is brought back to 1.3.
  float limit = d0 + nearest_sign * (nearest - collision_margin_);
  bool collides = nearest_sign > 0.0f ? (d > limit && s > 0.0f) : (d < limit && s < 0.0f);
  if (!collides) return false;
  // Handlers run before the set-back, so they see the item past the limit and still with its
  // velocity.
  OnCollision.Invoke(this);
  transform->SetLocalPosition(start_position_ + slide_axis_ * limit);
  d = Displacement();
  return true;
}

void PuzzleItemCollidingSlider::UpdateLoop(bool touched) {
  if (!moving_loop_.IsPlaying()) return;
  float speed = velocity_.Magnitude();
  // A held slider keeps its loop running even when still, because only the start of a touch plays
  // it again.
  if (speed < 0.01f && !touched) {
    moving_loop_.Stop();
    return;
  }
  float target = Mathf::Clamp01(speed / full_volume_speed_);
  if (WithGravity()) {
    moving_loop_.SetVolume(target);
  } else {
    moving_loop_.SetVolume(
        Mathf::Lerp(moving_loop_.Volume(), target, MathUtil::Damp(volume_damping_)));
  }
}

void PuzzleItemCollidingSlider::SolveTest(float d1) {
  Transform* target = solution_target_.Get();
  Transform* marker = solution_marker_.Get();
  bool solved = false;
  // Marker and target, when both are set, take the place of the fraction test.
  if (target != nullptr && marker != nullptr) {
    solved = Vector3::Distance(marker->Position(), target->Position()) <= solve_tolerance_;
    if (solved && snap_to_solution_) {
      Transform* transform = GetTransform();
      transform->SetPosition(transform->Position() + (target->Position() - marker->Position()));
      velocity_ = Vector3::Zero();
      forced_auto_move_ = false;
      moving_loop_.Stop();
      // ItemSolved comes later, so IsSolved is still false on the first pass and the sound is not
      // repeated while the item rests there.
      if (!IsSolved()) snap_sound_.PlayAt({}, transform->Position());
    }
  } else if (WithGravity()) {
    return;  // the gravity variant solves only by marker and target
  } else {
    solved = std::fabs(d1 - solution_fraction_ * length_) < solve_tolerance_;
  }
  if (!solved) {
    Unsolve();
    return;
  }
  ItemSolved();
  SolvedCallback.Invoke(this);
  if (lock_when_solved_) {
    if (!WithGravity()) moving_loop_.Stop();
    SetState(kLocked);
    SetEnabled(false);
  }
}

void PuzzleItemCollidingSlider::SetLength(float length) {
  if (!std::isfinite(length)) {
    ReportNonFinite("SetLength");
    return;
  }
  length_ = length;
  // Measured from the initial start, so an offset given to SetStartOffset does not shift the end.
  end_position_ = initial_start_position_ + slide_axis_ * length;
}

void PuzzleItemCollidingSlider::SetStartOffset(float distance) {
  if (!std::isfinite(distance)) {
    ReportNonFinite("SetStartOffset");
    return;
  }
  // Replaces an earlier offset and does not add to it: 0.2 set twice still gives 0.2.
  start_position_ = initial_start_position_ + slide_axis_ * distance;
}

void PuzzleItemCollidingSlider::SetSolutionFraction(float fraction) {
  if (!std::isfinite(fraction)) {
    ReportNonFinite("SetSolutionFraction");
    return;
  }
  solution_fraction_ = Mathf::Clamp01(fraction);
  // A new goal makes the old solution void, and enabling the slider reverses the disabling that
  // SolveTest does on a lock.
  Unsolve();
  SetEnabled(true);
}

void PuzzleItemCollidingSlider::SetAutoMoving(bool on, float fraction) {
  if (!std::isfinite(fraction)) {
    ReportNonFinite("SetAutoMoving");
    return;
  }
  forced_auto_move_ = on;
  if (on) CancelTouches();
  auto_move_fraction_ = Mathf::Clamp01(fraction);
}

float PuzzleItemCollidingSlider::NormalisedPosition() const {
  // A track without length reads 0 rather than dividing by zero; an overrun can read below 0 or
  // above 1.
  return length_ != 0.0f ? Displacement() / length_ : 0.0f;
}

bool PuzzleItemCollidingSlider::IsMoving() const { return velocity_.SqrMagnitude() >= 1e-10f; }

bool PuzzleItemCollidingSlider::IsAtStart() const {
  bool at = MathUtil::ApproxEqualVector3(GetTransform()->LocalPosition(), start_position_, 0.1f);
  if (at && WithGravity()) engine::Log::Info("Colliding slider is at its start", this);
  return at;
}

bool PuzzleItemCollidingSlider::IsAtEnd() const {
  bool at = MathUtil::ApproxEqualVector3(GetTransform()->LocalPosition(), end_position_, 0.1f);
  if (at && WithGravity()) engine::Log::Info("Colliding slider is at its end", this);
  return at;
}

// Mirrors the displacement: 0.5 on a track of length 2 becomes 1.5. The velocity vector stays, so
// its sign along the axis changes.
void PuzzleItemCollidingSlider::FlipDirection() {
  slide_axis_ = -slide_axis_;
  std::swap(start_position_, end_position_);
}

void PuzzleItemCollidingSlider::Reparent(Transform* new_parent) {
  Transform* transform = GetTransform();
  Transform* old_parent = transform->Parent();
  auto to_world = [&](const Vector3& p) {
    return old_parent != nullptr ? old_parent->TransformPoint(p) : p;
  };
  auto to_local = [&](const Vector3& p) {
    return new_parent != nullptr ? new_parent->InverseTransformPoint(p) : p;
  };
  // The track is kept in the parent's space, so ends and axis go through world space into the new
  // parent's; a null parent means world space itself.
  start_position_ = to_local(to_world(start_position_));
  end_position_ = to_local(to_world(end_position_));
  Vector3 world_axis =
      old_parent != nullptr ? old_parent->TransformDirection(slide_axis_) : slide_axis_;
  slide_axis_ =
      new_parent != nullptr ? new_parent->InverseTransformDirection(world_axis) : world_axis;
  transform->SetParent(new_parent, /*world_position_stays=*/true);
  velocity_ = Vector3::Zero();
}

void PuzzleItemCollidingSlider::CacheHitPointPositions() {
  for (HitPoint& point : hit_points_) {
    if (Transform* t = point.point.Get()) point.last_position = t->Position();
  }
}

float PuzzleItemCollidingSlider::ClampDisplacement(float value) const {
  return Mathf::Clamp(value, 0.0f, length_);
}

std::unique_ptr<SavedState> PuzzleItemCollidingSlider::CreateSavedState() {
  return std::make_unique<CollidingSliderState>();
}

void PuzzleItemCollidingSlider::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<CollidingSliderState*>(&state);
  if (record == nullptr) return;
  Transform* transform = GetTransform();
  record->solution_fraction = solution_fraction_;
  record->auto_move_fraction = auto_move_fraction_;
  record->forced_auto_move = forced_auto_move_;
  record->local_position = transform->LocalPosition();
  record->local_rotation = transform->LocalRotation();
  record->start_position = start_position_;
  record->end_position = end_position_;
  record->length = length_;
  // A damped speed never quite reaches 0; one that moves nothing, or a slider asleep, is saved
  // as none.
  const bool finite =
      std::isfinite(velocity_.x) && std::isfinite(velocity_.y) && std::isfinite(velocity_.z);
  record->velocity =
      Enabled() && finite && !IsNearZero(velocity_, 1e-6f) ? velocity_ : Vector3::Zero();
}

void PuzzleItemCollidingSlider::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  // Has to come before the position is overwritten: the axis and initial start are not in the
  // record and are derived from the pose held until now.
  EnsureGeometry();
  const auto* record = dynamic_cast<const CollidingSliderState*>(&state);
  if (record != nullptr && restore_position_on_load_) {
    solution_fraction_ = record->solution_fraction;
    auto_move_fraction_ = record->auto_move_fraction;
    forced_auto_move_ = record->forced_auto_move;
    Transform* transform = GetTransform();
    transform->SetLocalPosition(record->local_position);
    transform->SetLocalRotation(record->local_rotation);
    start_position_ = record->start_position;
    end_position_ = record->end_position;
    length_ = record->length;
  }
  velocity_ = Vector3::Zero();
  if (record != nullptr && restore_position_on_load_) {
    const Vector3& v = record->velocity;
    // A record with a NaN or an infinity leaves the slider at rest.
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) velocity_ = v;
  }
}

void PuzzleItemCollidingSlider::RegisterType(engine::TypeBuilder<PuzzleItemCollidingSlider>& t) {
  using T = PuzzleItemCollidingSlider;
  t.Base<PuzzleItem>()
      .Description("A slider that can be blocked by a selection of colliders")
      .Field("HitPoints", &T::hit_points_)
      .Field("CollisionMargin", &T::collision_margin_)
      .Field("BlockingColliders", &T::blocking_colliders_)
      .Field("LockingItems", &T::locking_items_)
      .Field("Axis", &T::axis_)
      .Field("Length", &T::length_)
      .Field("StartFraction", &T::start_fraction_)
      .Field("Damping", &T::damping_)
      .Field("SolutionFraction", &T::solution_fraction_)
      .Field("SolutionTarget", &T::solution_target_)
      .Field("SolutionMarker", &T::solution_marker_)
      .Field("SolveTolerance", &T::solve_tolerance_)
      .Field("LockWhenSolved", &T::lock_when_solved_)
      .Field("SolveOnlyWhenReleased", &T::solve_only_when_released_)
      .Field("TriggerPoint", &T::trigger_point_)
      .Field("TriggerTolerance", &T::trigger_tolerance_)
      .Field("AutoMove", &T::auto_move_)
      .Field("AutoMoveToStart", &T::auto_move_to_start_)
      .Field("SnapToSolution", &T::snap_to_solution_)
      .Field("AutoMoveEdgeZone", &T::auto_move_edge_zone_)
      .Field("AutoMoveSpeed", &T::auto_move_speed_)
      .Field("AutoMoveRampTime", &T::auto_move_ramp_time_)
      .Field("MovingLoopSound", &T::moving_loop_sound_)
      .Field("SnapSound", &T::snap_sound_)
      .Field("CollisionSound", &T::collision_sound_)
      .Field("CollisionSoundMinSpeed", &T::collision_sound_min_speed_)
      .Field("LimitSound", &T::limit_sound_)
      .Field("FullVolumeSpeed", &T::full_volume_speed_)
      .Field("VolumeDamping", &T::volume_damping_)
      .Message("OnTouchStart", &T::OnTouchStart)
      .Message("OnTouchMove", &T::OnTouchMove)
      .Message("OnTouchEnd", &T::OnTouchEnd);
}

}  // namespace cindral
