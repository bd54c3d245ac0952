/*
 * Moves a body along the segments between slider points, under a finger, in a glide to a point or
 * on its way back to the start. Update runs one of these per frame, a drag before a glide and a
 * glide before a return. Touch handlers turn the finger into target_local_position_, which
 * DragStep projects on the segment between from_point_ and to_point_ and then limits by speed and
 * obstacles. Reaching an end picks the next segment towards that target. LateUpdate then lets a
 * resting body follow a moving network point and sets the orientation.
 */
#include "game/mechanisms/path/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/AudioManager.h"
#include "game/core/GeometryUtil.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

using engine::Vector3;

namespace {

// Ends closer than this are one place: no direction, no fraction.
constexpr float kMinSegmentLength = 1e-5f;

// Local positions of points are compared directly with the body's own, which is meaningful when
// both are expressed in the same parent space.
Vector3 LocalOf(const PathSliderPoint* point) { return point->GetTransform()->LocalPosition(); }
Vector3 WorldOf(const engine::Component* c) { return c->GetTransform()->Position(); }

// Distance per second of a step; a frame of no time moves at no speed.
float SpeedOf(float distance, float dt) { return dt > 0.0f ? distance / dt : 0.0f; }

}  // namespace

engine::GameObject* PathPointEventArgs::GameObject() const {
  return point != nullptr ? point->GetGameObject() : nullptr;
}

// Points are saved as path keys, not as references, and LoadState looks them up again in the
// scene. An empty key stands for no point.
void PathFollowerState::RegisterFields(SavedStateBuilder<PathFollowerState>& b) {
  b.Base<SavedState>()
      .Field("FromPoint", &PathFollowerState::from_point)
      .Field("ToPoint", &PathFollowerState::to_point)
      .Field("LocalPosition", &PathFollowerState::local_position)
      .Field("LocalEulerAngles", &PathFollowerState::local_euler_angles)
      .Field("TargetLocalPosition", &PathFollowerState::target_local_position)
      .Field("Enabled", &PathFollowerState::enabled)
      .Field("MoveTarget", &PathFollowerState::move_target)
      .Field("MoveOccupies", &PathFollowerState::move_occupies)
      .Field("Returning", &PathFollowerState::returning)
      .Field("CurrentPoint", &PathFollowerState::current_point);
}

// The working segment begins as a copy of the configured one. The configured pair stays as it is,
// because FinishReturn and LoadState fall back on it.
void PathFollower::Awake() {
  SaveableBehaviour::Awake();
  from_point_ = start_from_point_;
  to_point_ = start_to_point_;
  touch_interface_ = engine::Ref<TouchInterface>(GetGameObject()->GetComponent<TouchInterface>());
  PlaceOnSegment();
}

void PathFollower::Start() {
  // A restore that came first has set it already.
  if (!current_point_restored_) current_point_ = start_from_point_;
  loop_source_.Spawn(move_loop_audio_, GetTransform());
  if (AudioManager* audio = AudioManager::Instance(); audio != nullptr) {
    if (move_start_audio_.IsValid())
      start_source_ = audio->Spawn(move_start_audio_, GetTransform());
    if (move_stop_audio_.IsValid()) stop_source_ = audio->Spawn(move_stop_audio_, GetTransform());
  }
  if (Enabled()) PlaceOnSegment();
  // Taken after the placement, so the target begins on the body and leaves no distance to catch
  // up.
  target_local_position_ = GetTransform()->LocalPosition();
  if (return_to_start_on_release_) {
    if (TouchInterface* touch = touch_interface_.Get()) {
      release_return_ = touch->TouchEnded.Add(this, &PathFollower::OnReleaseReturn);
    }
  }
}

void PathFollower::OnDestroy() {
  loop_source_.ReleaseFrom(this);
  SaveableBehaviour::OnDestroy();
}

// Runs one frame of whichever movement is active. SlidOverPoint is called again in each dragged
// frame that the body stays within tolerance of an end, so its listeners must bear repeated
// reports of one point.
void PathFollower::Update() {
  positioned_this_frame_ = false;
  // ReturnStep advances current_point_ itself, point by point. The nearer end of the unchanged
  // segment would overwrite that progress.
  if (!returning_) UpdateCurrentPoint();
  if (IsBeingDragged()) {
    // IsBeingDragged has checked that both ends exist. They are kept here because OnReachedPoint
    // replaces the segment while the code below still needs the old ends.
    PathSliderPoint* from = FromPoint();
    PathSliderPoint* to = ToPoint();
    Vector3 before = GetTransform()->LocalPosition();
    DragStep();
    Vector3 moved = GetTransform()->LocalPosition() - before;
    // The direction of the step decides which end is tested first, which matters when both lie
    // within tolerance. A step of no length gives 0 and takes the other branch, so a body held at
    // an end keeps choosing its segment anew as the finger moves.
    if (Vector3::Dot(LocalOf(to) - LocalOf(from), moved) > 0.0f) {
      if (IsAt(to)) {
        float speed = SpeedOf(moved.Magnitude(), engine::Time::DeltaTime());
        // The smallest positive float replaces a full-volume speed of 0, so there is no division
        // by zero and real motion gives full volume. With a full speed of 4, arriving at speed 2
        // plays at 0.5.
        float full = std::max(full_volume_speed_, std::numeric_limits<float>::min());
        to->PlayArrivalSound(engine::Mathf::Clamp01(speed / full));
        OnReachedPoint(to);
      } else if (IsAt(from)) {
        OnReachedPoint(from);
      } else if (at_point_ && (WorldOf(this) - WorldOf(from)).Magnitude() > leave_distance_) {
        // Clearing the flag makes this a single report per departure; OnReachedPoint sets it
        // again.
        at_point_ = false;
        if (SlidAwayFromPoint) SlidAwayFromPoint(this, from);
      }
    } else if (IsAt(from)) {
      OnReachedPoint(from);
    } else if (IsAt(to)) {
      OnReachedPoint(to);
    }
    UpdateMovingSound(SpeedOf(moved.Magnitude(), engine::Time::DeltaTime()));
    // Measured while dragging so that a released body goes on following from where it was let go.
    if (follow_moving_points_) RecomputeMovingPointOffset();
  } else if (moving_to_point_) {
    AutoMoveStep();
  } else if (returning_) {
    ReturnStep();
  } else {
    // At rest the target stays on the body, so no old lead is left over to pull it when the next
    // drag begins.
    target_local_position_ = GetTransform()->LocalPosition();
    StopMovingSound(true);
  }
  if (recompute_offset_every_frame_) RecomputeMovingPointOffset();
}

// Starts the loop above kStartMoveSpeed and moves its volume towards the share of full speed. A
// slow body does not cut the loop off: the volume sinks first, and the loop stops once it is close
// to 0.
void PathFollower::UpdateMovingSound(float speed) {
  if (!loop_source_.Exists()) return;
  // The first call after a load counts as standing still, whatever speed is passed in.
  if (first_frame_) {
    first_frame_ = false;
    speed = 0.0f;
  }
  if (speed > kStartMoveSpeed) {
    if (!loop_source_.IsPlaying()) {
      if (AudioEventSource* start = start_source_.Get()) start->Play();
      loop_source_.Play();
    }
  } else if (MathUtil::ApproxEqual(loop_source_.Volume(), 0.0f, 0.0001f)) {
    loop_source_.Stop();
  }
  // A frame of no time leaves the volume as it is rather than fading on a made-up speed.
  if (engine::Time::DeltaTime() <= 0.0f) return;
  float full = std::max(full_volume_speed_, std::numeric_limits<float>::min());
  float blend = engine::Mathf::Clamp01(MathUtil::Damp(volume_smoothing_));
  // With volume 0.2, a speed three times the full one and a blend of 0.5, the mix is 1.6, which
  // the outer clamp brings down to 1.
  loop_source_.SetVolume(
      engine::Mathf::Clamp01(engine::Mathf::Lerp(loop_source_.Volume(), speed / full, blend)));
}

void PathFollower::StopMovingSound(bool with_stop_sound) {
  // Update calls this in every idle frame; the early return keeps the stop sound from playing
  // again once the loop is silent.
  if (!loop_source_.IsPlaying()) return;
  if (with_stop_sound) {
    if (AudioEventSource* stop = stop_source_.Get()) stop->Play();
  }
  loop_source_.Stop();
}

AudioEventSource* PathFollower::StopSource() const { return stop_source_.Get(); }

// Shortens a straight step so that the body's sphere does not run into an obstacle sphere. Returns
// whether it cut the step; target then holds the new end. Without a body sphere, or for a step of
// next to no length, it leaves everything unchanged.
bool PathFollower::SweepSpheres(Vector3& target) {
  const engine::SphereCollider* own = body_sphere_.Get();
  if (own == nullptr) return false;
  Vector3 here = WorldOf(this);
  Vector3 w = target - here;
  float length = w.Magnitude();
  if (length <= engine::Mathf::Epsilon) return false;
  Vector3 dir = w / length;
  float radius = own->Radius();
  bool cut = false;
  for (const auto& entry : obstacle_spheres_) {
    const engine::SphereCollider* sphere = entry.Get();
    if (sphere == nullptr) continue;
    Vector3 centre = sphere->GetTransform()->TransformPoint(sphere->Center());
    Vector3 hit;
    if (!GeometryUtil::ClosestSegmentSphereHit(here, radius, dir, length, centre, sphere->Radius(),
                                               hit)) {
      continue;
    }
    // Stop a little short of contact and pull the finger's target back to it.
    target = hit - dir * (0.05f * radius);
    // The spheres that follow are tested against the shortened path, so a farther one cannot
    // lengthen it again. A body radius of 0.2 leaves a gap of 0.01. The finger's target is moved
    // too, or it would stay ahead of the body inside the obstacle.
    length = (target - here).Magnitude();
    const engine::Transform* parent = GetTransform()->Parent();
    target_local_position_ = parent != nullptr ? parent->InverseTransformPoint(target) : target;
    cut = true;
    if (length <= engine::Mathf::Epsilon) break;
  }
  return cut;
}

// Casts a ray from each probe point along the step against each obstacle collider and ends the
// step at the nearest surface found. The length shrinks with every hit, so a later hit counts only
// if it is nearer.
void PathFollower::ProbeColliders(const Vector3& dir, float length, Vector3& target) {
  if (body_collider_.Get() == nullptr) return;
  const engine::Transform* parent = GetTransform()->Parent();
  float back = probe_skin_ + 0.01f;
  for (const auto& probe_entry : probe_points_) {
    const engine::Transform* probe = probe_entry.Get();
    if (probe == nullptr) continue;
    for (const auto& entry : obstacle_colliders_) {
      const engine::Collider* collider = entry.Get();
      if (collider == nullptr) continue;
      if (length <= engine::Mathf::Epsilon) return;
      Vector3 origin = probe->Position();
      // The ray begins behind the probe, so that a surface the probe already touches is still in
      // front of the ray's origin.
      engine::Ray ray(origin - dir * back, dir);
      engine::RaycastHit hit;
      if (!collider->Raycast(ray, hit, length + probe_skin_)) continue;
      // With a skin, the distance is counted from the probe: a skin of 0.05 sets the ray back
      // 0.06, so a hit at 0.26 is 0.2 ahead. A surface slightly behind the probe gives a negative
      // distance, which moves the body back and ends the search at the length check above.
      float d = probe_skin_ > 0.0f ? hit.distance - back : (hit.point - origin).Magnitude();
      if (d < length) {
        // The body moves by what separates the probe from the surface, since the probe need not
        // lie at the body's origin.
        target = WorldOf(this) + (hit.point - origin);
        target_local_position_ = parent != nullptr ? parent->InverseTransformPoint(target) : target;
        length = d;
      }
    }
  }
}

// Update clears the flag, so the body follows its point at most once per update, even if this runs
// again in between.
void PathFollower::LateUpdate() {
  if (positioned_this_frame_) return;
  positioned_this_frame_ = true;
  FollowMovingPoint();
}

// Carries a resting body along with the moving transform of the network it stands on. A drag,
// glide or return sets the position itself and is left alone here, but the orientation is updated
// in those states too.
void PathFollower::FollowMovingPoint() {
  auto* network = dynamic_cast<PathSliderNetwork*>(FromPoint());
  if (!returning_ && !moving_to_point_ && !IsBeingDragged() && follow_moving_points_ &&
      network != nullptr) {
    if (snap_to_points_) {
      SetWorldPosition(network->GetFollowedPosition());
    } else {
      // A zero offset counts as not yet measured. AutoMoveStep asks for a new measurement through
      // recompute_offset_, which is taken here in the first frame the body rests again.
      if (moving_point_offset_ == Vector3::Zero() || recompute_offset_) {
        recompute_offset_ = false;
        RecomputeMovingPointOffset();
      }
      SetWorldPosition(network->FollowedLocalToWorld(moving_point_offset_));
    }
  }
  if (update_rotation_) UpdateOrientation();
}

// The offset is kept in the space of the followed transform's parent, or in world space if it has
// none.
void PathFollower::RecomputeMovingPointOffset() {
  const auto* network = dynamic_cast<const PathSliderNetwork*>(FromPoint());
  if (network == nullptr) return;
  const engine::Transform* followed = network->FollowTransform();
  if (followed == nullptr) return;
  const engine::Transform* parent = followed->Parent();
  moving_point_offset_ =
      parent != nullptr ? parent->InverseTransformPoint(WorldOf(this)) : WorldOf(this);
}

// Mode 1 blends between the rotations of the two ends, mode 2 adds the turn of the followed
// transform, and mode 3 takes the rotation stored in the active link. Other modes leave the
// rotation alone.
void PathFollower::UpdateOrientation() {
  PathSliderPoint* from = FromPoint();
  PathSliderPoint* to = ToPoint();
  const auto* from_network = dynamic_cast<const PathSliderNetwork*>(from);
  const auto* to_network = dynamic_cast<const PathSliderNetwork*>(to);
  const engine::Transform* ff = from_network != nullptr ? from_network->FollowTransform() : nullptr;
  const engine::Transform* tf = to_network != nullptr ? to_network->FollowTransform() : nullptr;
  engine::Transform* own = GetTransform();
  switch (rotation_mode_) {
    case 1: {
      float t = 0.0f;
      if (from != nullptr && to != nullptr) {
        float length = (WorldOf(to) - WorldOf(from)).SqrMagnitude();
        if (length > kMinSegmentLength * kMinSegmentLength) {
          // This is the square of the fraction travelled, the same curve as GetSquaredFraction: 2
          // units along a segment of 4 gives 4 / 16 = 0.25, not 0.5.
          t = (WorldOf(this) - WorldOf(from)).SqrMagnitude() / length;
        }
      }
      engine::Quaternion a =
          from != nullptr ? from->GetTransform()->Rotation() : engine::Quaternion::Identity();
      // A network that follows a transform takes that transform's rotation in place of its own.
      if (ff != nullptr) a = ff->Rotation();
      engine::Quaternion b =
          to != nullptr ? to->GetTransform()->Rotation() : engine::Quaternion::Identity();
      if (tf != nullptr) b = tf->Rotation();
      own->SetRotation(engine::Quaternion::Lerp(a, b, t) *
                       engine::Quaternion::Euler(rotation_offset_));
      break;
    }
    case 2: {
      if (ff == nullptr && tf == nullptr) return;
      Vector3 delta = ff != nullptr ? from_network->RotationDelta() : Vector3::Zero();
      delta = MathUtil::FlattenOnAxis(static_cast<SignedAxis>(ignored_axis_), delta);
      // The tolerance applies to the squared length, so turns shorter than about 0.1 are ignored.
      if (MathUtil::ApproxEqual(delta.SqrMagnitude(), 0.0f, 0.01f)) return;
      own->SetRotation(
          engine::Quaternion::Euler(MathUtil::WrapEuler360(own->EulerAngles() + delta)));
      break;
    }
    case 3: {
      const PathSliderNetwork::Link* link = PathSliderNetwork::FindActiveLink(this);
      if (link == nullptr) return;
      // The link's angles are relative to the parent of the followed transform or, without one, to
      // the body's own parent.
      const engine::Transform* frame = ff != nullptr ? ff->Parent() : own->Parent();
      engine::Quaternion base =
          frame != nullptr ? frame->Rotation() : engine::Quaternion::Identity();
      own->SetRotation(base * engine::Quaternion::Euler(link->rotation));
      break;
    }
    default:
      break;
  }
}

void PathFollower::AddObstacleSphere(engine::SphereCollider* sphere) {
  obstacle_spheres_.emplace_back(sphere);
}
void PathFollower::AddObstacleCollider(engine::Collider* collider) {
  obstacle_colliders_.emplace_back(collider);
}
engine::SphereCollider* PathFollower::BodySphere() const { return body_sphere_.Get(); }
void PathFollower::SetBodySphere(engine::SphereCollider* sphere) { body_sphere_ = sphere; }
engine::Collider* PathFollower::BodyCollider() const { return body_collider_.Get(); }
void PathFollower::SetBodyCollider(engine::Collider* collider) { body_collider_ = collider; }
void PathFollower::SetProbePoints(std::vector<engine::Ref<engine::Transform>> probes, float skin) {
  probe_points_ = std::move(probes);
  probe_skin_ = skin;
}
void PathFollower::SetRotation(bool update_rotation, int mode, const Vector3& offset) {
  update_rotation_ = update_rotation;
  rotation_mode_ = mode;
  rotation_offset_ = offset;
}
// Start spawns the sources from these references, so a change made after it does not reach the
// sources already spawned.
void PathFollower::SetMoveAudio(const AudioEventReference& loop, const AudioEventReference& start,
                                const AudioEventReference& stop) {
  move_loop_audio_ = loop;
  move_start_audio_ = start;
  move_stop_audio_ = stop;
}

// Both ends are required because DragStep and Update use them without a check of their own.
// driven_ counts as a hold without any touch.
bool PathFollower::IsBeingDragged() const {
  const TouchInterface* touch = touch_interface_.Get();
  bool held = driven_ || (touch != nullptr && touch->TouchCount() > 0);
  return held && FromPoint() != nullptr && ToPoint() != nullptr;
}

bool PathFollower::IsAt(const PathSliderPoint* point) const {
  return point != nullptr && MathUtil::ApproxEqualVector3(GetTransform()->LocalPosition(),
                                                          LocalOf(point), arrival_tolerance_);
}

// A position with NaN in it is dropped and the body keeps its last place, so one bad calculation
// cannot spread through the transform.
void PathFollower::SetWorldPosition(const Vector3& position) {
  if (MathUtil::HasNaN(position)) return;
  GetTransform()->SetPosition(position);
}

// Puts the body where its segment allows. With snapping that is the nearer end, which it also
// occupies; otherwise it is the foot of the perpendicular on the line through both ends. The foot
// is not clamped to the segment.
void PathFollower::PlaceOnSegment() {
  PathSliderPoint* from = FromPoint();
  PathSliderPoint* to = ToPoint();
  Vector3 body = WorldOf(this);
  if (snap_to_points_) {
    if (from == nullptr && to == nullptr) return;
    PathSliderPoint* nearer = to;
    if (to == nullptr || (from != nullptr && (WorldOf(from) - body).SqrMagnitude() <
                                                 (WorldOf(to) - body).SqrMagnitude())) {
      nearer = from;
    }
    SetWorldPosition(WorldOf(nearer));
    nearer->SetOccupant(this);
    // The target here marks the point the body rests on, without starting a glide; OnTouchStart
    // uses it to free the point again.
    move_target_ = engine::Ref<PathSliderPoint>(nearer);
    return;
  }
  if (from == nullptr || to == nullptr) return;
  Vector3 seg = WorldOf(to) - WorldOf(from);
  if (seg.Magnitude() < kMinSegmentLength) {
    SetWorldPosition(WorldOf(from));
    return;
  }
  Vector3 d = seg.Normalized();
  // For ends at x 0 and 4 and a body at (1, 2, 0), the dot product is 1 and the body lands on (1,
  // 0, 0).
  SetWorldPosition(WorldOf(from) + d * Vector3::Dot(body - WorldOf(from), d));
}

// Records the nearer end as the current point, with from_point_ winning a tie. If that end
// contains the point already recorded, the record is kept, so a member of a network is not
// replaced by the network around it.
void PathFollower::UpdateCurrentPoint() {
  PathSliderPoint* from = FromPoint();
  PathSliderPoint* to = ToPoint();
  PathSliderPoint* nearer = from;
  if (from == nullptr) {
    nearer = to;
  } else if (to != nullptr) {
    Vector3 body = WorldOf(this);
    if ((WorldOf(to) - body).SqrMagnitude() < (WorldOf(from) - body).SqrMagnitude()) nearer = to;
  }
  if (nearer == nullptr) return;
  if (snap_to_points_ && nearer != move_target_.Get() && !nearer->Contains(move_target_.Get())) {
    move_target_ = engine::Ref<PathSliderPoint>(nearer);
  }
  if (nearer != current_point_.Get() && !nearer->Contains(current_point_.Get())) {
    current_point_ = engine::Ref<PathSliderPoint>(nearer);
  }
}

// Finds where the finger points at the body's depth: the plane goes through the body and faces
// back along the ray. The hit is given in the parent's space, ready to compare with local
// positions. Returns false without a camera or a hit.
bool PathFollower::RaycastDragPlane(const TouchRecord& touch, Vector3& hit) const {
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return false;
  Vector2 pixel = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(Vector3(pixel.x, pixel.y, 0.0f));
  engine::Plane plane(-ray.Direction(), WorldOf(this));
  float distance = 0.0f;
  if (!plane.Raycast(ray, distance)) return false;
  hit = ray.GetPoint(distance);
  const engine::Transform* parent = GetTransform()->Parent();
  if (parent != nullptr) hit = parent->InverseTransformPoint(hit);
  return true;
}

void PathFollower::OnTouchStart(TouchRecord& touch) {
  released_ = false;
  Vector3 hit;
  if (!RaycastDragPlane(touch, hit)) return;
  // Keeps the body from jumping under the finger. A body at x 1 touched at 1.3 stores 0.3, so a
  // finger at 2.3 asks for 2.0.
  grab_offset_ = grab_at_origin_ ? Vector3::Zero() : hit - GetTransform()->LocalPosition();
  if (snap_to_points_) {
    moving_to_point_ = false;
    // Grabbing a snapping body breaks off its glide and frees the point it had taken, but not one
    // that another body occupies.
    if (PathSliderPoint* pending = move_target_.Get(); pending && pending->Occupant() == this) {
      pending->SetOccupant(nullptr);
    }
    move_target_ = nullptr;
  }
}

void PathFollower::OnTouchMove(TouchRecord& touch) {
  if (input_locked_) return;
  Vector3 hit;
  if (RaycastDragPlane(touch, hit)) target_local_position_ = hit - grab_offset_;
}

void PathFollower::OnTouchEnd(TouchRecord& /*touch*/) { LetGo(); }

// The old target is cleared first, because the release that follows may set a new one.
void PathFollower::LetGo() {
  move_target_ = nullptr;
  if (snap_to_points_) {
    ReleaseSnap();
  } else {
    ReleaseCapture();
  }
}

// Begins a glide that AutoMoveStep carries on; the point must not be null. Occupying it now rather
// than on arrival makes it count as taken while the body is still under way.
void PathFollower::StartMoveTo(PathSliderPoint* point, bool occupy) {
  if (occupy) point->SetOccupant(this);
  move_target_ = engine::Ref<PathSliderPoint>(point);
  move_start_distance_ = (WorldOf(point) - WorldOf(this)).Magnitude();
  moving_to_point_ = true;
}

// Sends a released body to the nearer end, or to the other if the nearer is taken and the other is
// free. If neither is free the nearer one is still chosen, so the body does not stop between
// points. At equal distance to_point_ counts as nearer.
void PathFollower::ReleaseSnap() {
  PathSliderPoint* from = FromPoint();
  PathSliderPoint* to = ToPoint();
  if (from == nullptr && to == nullptr) return;
  PathSliderPoint* target = nullptr;
  if (from == nullptr) {
    target = to;
  } else if (to == nullptr) {
    target = from;
  } else {
    Vector3 body = WorldOf(this);
    float df = (WorldOf(from) - body).SqrMagnitude();
    float dt = (WorldOf(to) - body).SqrMagnitude();
    bool from_free = from->IsAvailableTo(this);
    bool to_free = to->IsAvailableTo(this);
    if (df < dt) {
      target = (!from_free && to_free) ? to : from;
    } else {
      target = (!to_free && from_free) ? from : to;
    }
  }
  StartMoveTo(target, from != nullptr && to != nullptr);
}

// Without snapping, a released body glides on only if the end chosen here is a network that
// captures it; otherwise it stays where it was let go.
void PathFollower::ReleaseCapture() {
  PathSliderPoint* from = FromPoint();
  PathSliderPoint* to = ToPoint();
  if (from == nullptr && to == nullptr) return;
  PathSliderPoint* nearer = nullptr;
  if (from == nullptr) {
    nearer = to;
  } else if (to == nullptr) {
    nearer = from;
  } else {
    Vector3 body = WorldOf(this);
    float df = (WorldOf(from) - body).SqrMagnitude();
    float dt = (WorldOf(to) - body).SqrMagnitude();
    PathSliderPoint* first = df > dt ? to : from;
    PathSliderPoint* second = first == to ? from : to;
    // The farther end is taken when the nearer is not available, without asking whether it is
    // available itself.
    nearer = first->IsAvailableTo(this) ? first : second;
  }
  for (PathSliderPoint* end : {from, to}) {
    auto* network = dynamic_cast<PathSliderNetwork*>(end);
    if (network == nullptr || end != nearer) continue;
    // A network with a capture target draws the body in from any distance, and the target is then
    // the goal instead of the network itself.
    if (!network->IsWithinCaptureRadius(this) && network->CaptureTarget() == nullptr) continue;
    PathSliderPoint* goal = network->CaptureTarget() != nullptr ? network->CaptureTarget() : end;
    StartMoveTo(goal, true);
    return;
  }
}

// Returns true once the point is reached. A body 0.3 away with a step of 0.5 is put exactly on the
// point instead of past it.
bool PathFollower::StepTowards(const PathSliderPoint* point, float distance) {
  Vector3 here = WorldOf(this);
  Vector3 there = WorldOf(point);
  if ((there - here).Magnitude() <= distance) {
    SetWorldPosition(there);
    return true;
  }
  SetWorldPosition(Vector3::MoveTowards(here, there, distance));
  return false;
}

void PathFollower::AutoMoveStep() {
  PathSliderPoint* point = move_target_.Get();
  if (point == nullptr) {
    engine::Log::Error("An automatic move lost its point; the body stops where it is", this);
    moving_to_point_ = false;
    return;
  }
  float step = auto_move_speed_ * engine::Time::DeltaTime();
  // The comparison is strict, so a frame of no time, with a step of 0, never counts as an arrival.
  if ((WorldOf(point) - WorldOf(this)).SqrMagnitude() < step * step) {
    SetWorldPosition(WorldOf(point));
    moving_to_point_ = false;
    if (follow_moving_points_) recompute_offset_ = true;
    // A glide that began within a single step of its goal arrives without a sound.
    if (move_start_distance_ > step) {
      point->PlayArrivalSound(auto_move_speed_);
      if (AudioEventSource* stop = stop_source_.Get(); stop && loop_source_.IsPlaying()) {
        // The stop sound takes over the loop's current volume, so it must be started before
        // StopMovingSound ends the loop below. That call passes false because the stop sound has
        // been dealt with here.
        stop->SetVolume(loop_source_.Volume());
        stop->Play();
      }
    }
    OnReachedPoint(point);
    PathPointEventArgs args;
    args.point = point;
    ArrivedAtPoint.Invoke(this, args);
    StopMovingSound(false);
    move_target_ = nullptr;
    return;
  }
  Vector3 next = Vector3::MoveTowards(WorldOf(this), WorldOf(point), step);
  // An obstacle can hold the glide short of its point; the glide stays active and tries again in
  // the next frame.
  SweepSpheres(next);
  SetWorldPosition(next);
  if (follow_moving_points_) recompute_offset_ = true;
  if (loop_source_.Exists()) {
    if (!loop_source_.IsPlaying()) {
      if (AudioEventSource* start = start_source_.Get()) start->Play();
      loop_source_.Play();
    }
    UpdateMovingSound(auto_move_speed_);
  }
}

// Walks back along the network one point at a time, and straight to the start once the current
// point is the start. Touches are cancelled in each of these frames so that a finger cannot take
// the body over.
void PathFollower::ReturnStep() {
  CancelTouches();
  PathSliderPoint* start = StartFromPoint();
  PathSliderPoint* current = CurrentPoint();
  float step = return_speed_ * engine::Time::DeltaTime();
  if (start == nullptr) {
    engine::Log::Error("A body without a start point cannot return to it", this);
    returning_ = false;
    return;
  }
  if (current == start) {
    if (StepTowards(start, step)) FinishReturn();
    return;
  }
  PathSliderPoint* next = nullptr;
  float best = 0.0f;
  if (current != nullptr) {
    for (const auto& entry : current->Neighbours()) {
      PathSliderPoint* neighbour = entry.Get();
      if (neighbour == nullptr) continue;
      // Picks the neighbour nearest to the start in a straight line: of squared distances 9 and 4
      // it takes the 4.
      float d = (WorldOf(neighbour) - WorldOf(start)).SqrMagnitude();
      if (next == nullptr || d < best) {
        next = neighbour;
        best = d;
      }
    }
  }
  if (next == nullptr) {
    // A dead end away from the start would cancel every touch for ever: go home at once.
    engine::Log::Warning("A returning body found no way back; it is placed on its start", this);
    SetWorldPosition(WorldOf(start));
    current_point_ = engine::Ref<PathSliderPoint>(start);
    FinishReturn();
    return;
  }
  // The current point changes only on arrival, so until then the next frame looks again from the
  // same point.
  if (StepTowards(next, step)) current_point_ = engine::Ref<PathSliderPoint>(next);
}

// The segment is reset before SnappedToPoint is raised, so listeners already see the body on its
// starting segment.
void PathFollower::FinishReturn() {
  returning_ = false;
  if (TouchInterface* touch = touch_interface_.Get()) touch->SetEnabled(true);
  from_point_ = start_from_point_;
  to_point_ = start_to_point_;
  SnappedToPoint.Invoke(this);
}

// Moves the body towards the finger's place on the segment. The speed limit is applied in local
// space; the result then goes to world space, where the obstacle tests work. At a limit of 4 and a
// frame of 0.125 s the body moves 0.5 at most.
void PathFollower::DragStep() {
  float t = ProjectOnSegment(target_local_position_);
  Vector3 from = LocalOf(FromPoint());
  Vector3 desired = from + (LocalOf(ToPoint()) - from) * t;
  Vector3 delta = desired - GetTransform()->LocalPosition();
  Vector3 step = Vector3::ClampMagnitude(delta, GetMaxDragSpeed(delta) * engine::Time::DeltaTime());
  Vector3 local = GetTransform()->LocalPosition() + step;
  const engine::Transform* parent = GetTransform()->Parent();
  Vector3 next = parent != nullptr ? parent->TransformPoint(local) : local;
  Vector3 w = next - WorldOf(this);
  float length = w.Magnitude();
  SweepSpheres(next);
  // A step of no length has no direction, and dividing by it would give NaN.
  if (length > engine::Mathf::Epsilon) ProbeColliders(w / length, length, next);
  SetWorldPosition(next);
}

// Gives the place on the segment nearest to the target as a fraction from 0 to 1. With ends at x 0
// and 4, a target at (3, 1, 0) gives 0.75 and one at x 6 gives 1. Missing or coinciding ends give
// 0.
float PathFollower::ProjectOnSegment(const Vector3& local_target) const {
  PathSliderPoint* from = FromPoint();
  PathSliderPoint* to = ToPoint();
  if (from == nullptr || to == nullptr) return 0.0f;
  // A fraction of 0 holds the body at, or draws it back to, from_point_ while another body
  // occupies the far end.
  if (avoid_occupied_points_ && to->Occupant() != nullptr && to->Occupant() != this) return 0.0f;
  Vector3 seg = LocalOf(to) - LocalOf(from);
  float length = seg.Magnitude();
  if (length < kMinSegmentLength) return 0.0f;
  Vector3 rel = local_target - LocalOf(from);
  float t = engine::Mathf::Clamp01(Vector3::Dot(rel, seg / length) / length);
  if (look_ahead_ && rel.Magnitude() > look_ahead_distance_) {
    const engine::Transform* parent = GetTransform()->Parent();
    Vector3 world = parent != nullptr ? parent->TransformPoint(local_target) : local_target;
    // A finger far off may lie beyond a bend, where the projection alone would leave the body
    // short of the corner. If points further on lead closer to the finger, the body goes all the
    // way to to_point_.
    if (LookAheadFrom(to, from, 0, world)) return 1.0f;
  }
  return t;
}

// Goes from point to point, always to the free, useable neighbour nearest to the target, as long
// as that is nearer than the last point. True means at least one such hop was found and the chain
// ended within the depth. A depth of 1 accepts two hops; a third gives false.
bool PathFollower::LookAheadFrom(PathSliderPoint* point, const PathSliderPoint* excluded, int depth,
                                 Vector3 world_target) const {
  // Bounded by LookAheadDepth, so a loop in the network cannot recurse for ever.
  float best_distance = (world_target - WorldOf(point)).SqrMagnitude();
  PathSliderPoint* best = nullptr;
  for (const auto& entry : point->Neighbours()) {
    PathSliderPoint* neighbour = entry.Get();
    if (neighbour == nullptr || !neighbour->Useable() || neighbour->Occupant() != nullptr ||
        neighbour == excluded) {
      continue;
    }
    Vector3 at = WorldOf(neighbour);
    // Taking over the neighbour's coordinate makes the difference on the ignored axis 0. The
    // target is passed by value, so the change carries into deeper calls but not back to the
    // caller.
    if (ignored_axis_ >= 0 && ignored_axis_ <= 2) world_target[ignored_axis_] = at[ignored_axis_];
    float d = (world_target - at).SqrMagnitude();
    if (d < best_distance) {
      best = neighbour;
      best_distance = d;
    }
  }
  if (best == nullptr) return depth > 0;
  if (look_ahead_depth_ < depth) return false;
  return LookAheadFrom(best, excluded, depth + 1, world_target);
}

// The next segment is chosen before the callback, so a listener that reads the ends sees the new
// ones.
void PathFollower::OnReachedPoint(PathSliderPoint* point) {
  at_point_ = true;
  ChooseNextSegment(point);
  if (SlidOverPoint) SlidOverPoint(this, point);
}

// Makes the point the start of a new segment, towards the useable neighbour whose direction fits
// the target best. If there is none, to_point_ becomes null and IsBeingDragged reports false.
void PathFollower::ChooseNextSegment(PathSliderPoint* point) {
  if (point == nullptr) return;
  Vector3 aim = target_local_position_ - LocalOf(point);
  PathSliderPoint* best = nullptr;
  float best_score = 0.0f;
  for (const auto& entry : point->Neighbours()) {
    PathSliderPoint* neighbour = entry.Get();
    if (neighbour == nullptr || !neighbour->Useable()) continue;
    // Directions are normalized so that a distant neighbour has no advantage. With the target at
    // (2, 1, 0) from the point, a neighbour to the right scores 2 and one above scores 1. A
    // negative score still wins if no other is higher.
    float score = Vector3::Dot((LocalOf(neighbour) - LocalOf(point)).Normalized(), aim);
    if (best == nullptr || score > best_score) {
      best = neighbour;
      best_score = score;
    }
  }
  from_point_ = engine::Ref<PathSliderPoint>(point);
  to_point_ = engine::Ref<PathSliderPoint>(best);
}

void PathFollower::FindNewPath() { ChooseNextSegment(FromPoint()); }

void PathFollower::OnReleaseReturn(engine::Object* /*sender*/, const engine::EventArgs& /*args*/) {
  returning_ = true;
}

void PathFollower::CancelTouches() {
  if (TouchInterface* touch = touch_interface_.Get()) touch->CancelAllTouches();
}

void PathFollower::ForceRelease() {
  released_ = true;
  TouchInterface* touch = touch_interface_.Get();
  // Read before the touches are cancelled, as cancelling may change the count. A body nobody held
  // is not let go, which could otherwise start a glide.
  const bool held = touch != nullptr && touch->TouchCount() > 0;
  CancelTouches();
  if (held) LetGo();
}

// The limit is tested before adding, so the lead can pass it by one step: with a limit of 1, a
// lead of 0.9 and a step of 0.5 give 1.4, and further steps are refused until the body catches up.
void PathFollower::AddToTarget(const Vector3& delta) {
  if ((target_local_position_ - GetTransform()->LocalPosition()).Magnitude() <= max_target_lead_) {
    target_local_position_ += delta;
  }
}

// Unlike AddToTarget, this pulls a target that is too far ahead back to the limit: at a limit of
// 1, a lead of 1.4 becomes 1 and the step is dropped.
void PathFollower::ClampToTargetRadius(const Vector3& delta) {
  const Vector3 body = GetTransform()->LocalPosition();
  const Vector3 lead = target_local_position_ - body;
  if (lead.Magnitude() <= max_target_lead_) {
    target_local_position_ += delta;
  } else {
    target_local_position_ = body + lead.Normalized() * max_target_lead_;
  }
}

// Glides to the point without occupying it, unlike the glides that start on a release.
void PathFollower::MoveToPoint(PathSliderPoint* point) {
  if (point == nullptr) {
    engine::Log::Error("A body cannot move to a missing point", this);
    return;
  }
  StartMoveTo(point, false);
}

void PathFollower::CancelMoveToPoint() {
  if (!moving_to_point_) return;
  moving_to_point_ = false;
  move_target_ = nullptr;
}

// Update gives drags and glides precedence, so a glide under way finishes before the return
// begins.
void PathFollower::ForceReturn() {
  returning_ = true;
  CancelTouches();
}

// Halfway along gives 0.25. Distance has no sign and is not clamped, so a body past to_point_
// gives more than 1.
float PathFollower::GetSquaredFraction() const {
  PathSliderPoint* from = FromPoint();
  PathSliderPoint* to = ToPoint();
  if (from == nullptr || to == nullptr) return 0.0f;
  float length = (WorldOf(to) - WorldOf(from)).Magnitude();
  if (length < kMinSegmentLength) return 0.0f;
  float f = (WorldOf(this) - WorldOf(from)).Magnitude() / length;
  return f * f;
}

// The order of a and b does not matter. The pointers are simply compared, so a null argument
// matches a missing end.
bool PathFollower::IsBetweenPoints(const PathFollower* body, const PathSliderPoint* a,
                                   const PathSliderPoint* b) {
  if (body == nullptr) return false;
  return (body->FromPoint() == a && body->ToPoint() == b) ||
         (body->FromPoint() == b && body->ToPoint() == a);
}

std::unique_ptr<SavedState> PathFollower::CreateSavedState() {
  return std::make_unique<PathFollowerState>();
}

void PathFollower::SaveState(SavedState& state) {
  auto* saved = dynamic_cast<PathFollowerState*>(&state);
  if (saved == nullptr) return;
  saved->from_point = FromPoint() != nullptr ? FromPoint()->PathKey() : std::string();
  saved->to_point = ToPoint() != nullptr ? ToPoint()->PathKey() : std::string();
  saved->local_position = GetTransform()->LocalPosition();
  saved->local_euler_angles = GetTransform()->LocalEulerAngles();
  saved->target_local_position = target_local_position_;
  saved->enabled = Enabled();
  // A snapping body also keeps move_target_ while it rests on a point, so the target is saved only
  // during a glide.
  PathSliderPoint* goal = moving_to_point_ ? move_target_.Get() : nullptr;
  saved->move_target = goal != nullptr ? goal->PathKey() : std::string();
  saved->move_occupies = goal != nullptr && goal->Occupant() == this;
  saved->returning = returning_;
  saved->current_point = CurrentPoint() != nullptr ? CurrentPoint()->PathKey() : std::string();
}

// Restores the segment first, then the position, then any glide or return that was under way. A
// state of another type leaves the body on its present segment, with missing ends filled from the
// configured ones.
void PathFollower::LoadState(const SavedState& state, int /*version*/) {
  const auto* saved = dynamic_cast<const PathFollowerState*>(&state);
  if (saved != nullptr) {
    // Occupied ends are freed before the references are replaced, since the old points could not
    // be reached from here afterwards.
    for (PathSliderPoint* end : {FromPoint(), ToPoint()}) {
      if (end != nullptr && end->Occupant() == this) end->SetOccupant(nullptr);
    }
    auto find = [this](const std::string& key) -> PathSliderPoint* {
      if (key.empty()) return nullptr;
      return dynamic_cast<PathSliderPoint*>(FindComponentByPath(key, GetGameObject()->GetScene()));
    };
    from_point_ = engine::Ref<PathSliderPoint>(find(saved->from_point));
    to_point_ = engine::Ref<PathSliderPoint>(find(saved->to_point));
    if (!MathUtil::HasNaN(saved->local_position)) {
      GetTransform()->SetLocalPosition(saved->local_position);
    }
    if (update_rotation_ && !MathUtil::HasNaN(saved->local_euler_angles)) {
      GetTransform()->SetLocalEulerAngles(saved->local_euler_angles);
    }
    target_local_position_ = saved->target_local_position;
    SetEnabled(saved->enabled);
  }
  // A key that was empty or no longer finds its point falls back to the configured end.
  if (from_point_.Get() == nullptr) from_point_ = start_from_point_;
  if (to_point_.Get() == nullptr) to_point_ = start_to_point_;
  PlaceOnSegment();
  first_frame_ = true;
  if (saved == nullptr) return;
  // A glide to a point or a return to the start saved on its way goes on to its end: stopped
  // there, the body would rest between points until dragged again.
  moving_to_point_ = false;
  if (PathSliderPoint* pending = move_target_.Get(); pending && pending->Occupant() == this)
    pending->SetOccupant(nullptr);
  move_target_ = nullptr;
  if (!saved->move_target.empty()) {
    auto* goal = dynamic_cast<PathSliderPoint*>(
        FindComponentByPath(saved->move_target, GetGameObject()->GetScene()));
    if (goal != nullptr) {
      // Started after the placement, because the glide measures its starting distance from where
      // the body now stands.
      StartMoveTo(goal, saved->move_occupies);
    } else {
      engine::Log::Warning(engine::Str("The point ", saved->move_target,
                                       " a saved body was moving to is gone; it stays where it is"),
                           this);
    }
  }
  if (!saved->current_point.empty()) {
    if (auto* current = dynamic_cast<PathSliderPoint*>(
            FindComponentByPath(saved->current_point, GetGameObject()->GetScene())))
      current_point_ = engine::Ref<PathSliderPoint>(current);
    current_point_restored_ = true;
  }
  returning_ = saved->returning;
}

// Lists the configured values. Moving state, such as the present segment or a glide under way,
// goes through PathFollowerState instead.
void PathFollower::RegisterType(engine::TypeBuilder<PathFollower>& t) {
  t.Base<SaveableBehaviour>()
      .Field("StartFromPoint", &PathFollower::start_from_point_)
      .Field("StartToPoint", &PathFollower::start_to_point_)
      .Field("MaxDragSpeed", &PathFollower::max_drag_speed_)
      .Field("ArrivalTolerance", &PathFollower::arrival_tolerance_)
      .Field("LeaveDistance", &PathFollower::leave_distance_)
      .Field("FullVolumeSpeed", &PathFollower::full_volume_speed_)
      .Field("SnapToPoints", &PathFollower::snap_to_points_)
      .Field("AutoMoveSpeed", &PathFollower::auto_move_speed_)
      .Field("MaxTargetLead", &PathFollower::max_target_lead_)
      .Field("Home", &PathFollower::home_)
      .Field("ReturnToStartOnRelease", &PathFollower::return_to_start_on_release_)
      .Field("ReturnSpeed", &PathFollower::return_speed_)
      .Field("GrabAtOrigin", &PathFollower::grab_at_origin_)
      .Field("LookAheadDistance", &PathFollower::look_ahead_distance_)
      .Field("AvoidOccupiedPoints", &PathFollower::avoid_occupied_points_)
      .Field("LookAhead", &PathFollower::look_ahead_)
      .Field("LookAheadDepth", &PathFollower::look_ahead_depth_)
      .Field("IgnoredAxis", &PathFollower::ignored_axis_)
      .Field("FollowMovingPoints", &PathFollower::follow_moving_points_)
      .Field("MoveLoopAudio", &PathFollower::move_loop_audio_)
      .Field("MoveStartAudio", &PathFollower::move_start_audio_)
      .Field("MoveStopAudio", &PathFollower::move_stop_audio_)
      .Field("VolumeSmoothing", &PathFollower::volume_smoothing_)
      .Field("RecomputeOffsetEveryFrame", &PathFollower::recompute_offset_every_frame_)
      .Field("UpdateRotation", &PathFollower::update_rotation_)
      .Field("RotationMode", &PathFollower::rotation_mode_)
      .Field("RotationOffset", &PathFollower::rotation_offset_)
      .Field("BodySphere", &PathFollower::body_sphere_)
      .Field("BodyCollider", &PathFollower::body_collider_)
      .Field("ProbePoints", &PathFollower::probe_points_)
      .Field("ProbeSkin", &PathFollower::probe_skin_)
      .Message("OnTouchStart", &PathFollower::OnTouchStart)
      .Message("OnTouchMove", &PathFollower::OnTouchMove)
      .Message("OnTouchEnd", &PathFollower::OnTouchEnd)
      .Message("CancelTouches", &PathFollower::CancelTouches);
}

}  // namespace cindral
