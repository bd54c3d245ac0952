/*
 * Moves an object along the segments between rail points, one step per frame, and passes it on at
 * the end. StartFollowing resets the progress and enables the behaviour; each Update then runs
 * Step, which advances the fraction along the segment, moves and turns the object, and calls
 * ReachedSegmentEnd once the fraction reaches 1. That goes on to the next segment or finishes by
 * hand-over or delivery, and both switch the behaviour off.
 */
#include "game/scenefx/setpieces/RailFollower.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/CindralController.h"
#include "game/scenefx/setpieces/CircleFollower.h"

namespace cindral {

using engine::Transform;
using engine::Vector3;

namespace {
// Without a controller nothing counts as being examined, so rails also run in scenes that have
// none.
bool ExaminingItem() {
  CindralController* controller = CindralController::Instance();
  return controller != nullptr && controller->IsExaminingItem();
}
}  // namespace

void RailFollower::TurnTowardsMotion(Transform* object, const Vector3& previous,
                                     float degrees_per_second, float dt) {
  Vector3 motion = object->Position() - previous;
  // A zero motion has no direction to look along, so the rotation is left alone.
  if (motion.Magnitude() < Vector3::kEpsilon) return;
  object->SetRotation(engine::Quaternion::RotateTowards(
      object->Rotation(), engine::Quaternion::LookRotation(motion.Normalized()),
      degrees_per_second * dt));
}

void RailFollower::StartFollowing(Transform* target) {
  // A rail that delivered keeps its counters; a new object starts at the beginning.
  target_ = target;
  segment_ = 0;
  segment_t_ = 0.0f;
  SetEnabled(true);
}

// The counters keep their values here; the next StartFollowing resets them.
void RailFollower::Stop() {
  target_ = nullptr;
  SetEnabled(false);
}

void RailFollower::Update() { Step(); }

bool RailFollower::SegmentPoints(Transform*& from, Transform*& to) {
  const int count = static_cast<int>(points_.size());
  // A segment needs its end point too: with one point, segment 0 fails because 0 + 1 is not below
  // 1.
  from = segment_ + 1 < count ? points_[segment_].Get() : nullptr;
  to = segment_ + 1 < count ? points_[segment_ + 1].Get() : nullptr;
  if (from != nullptr && to != nullptr) return true;
  // The flag is never reset, so a rail reports this once in its life and not once per frame.
  if (!bad_points_logged_) {
    engine::Log::Error(
        engine::Str("RailFollower on ", GetGameObject()->Name(), ": segment ", segment_,
                    " lacks a rail point (", count, " points); the object stays where it is"),
        this);
    bad_points_logged_ = true;
  }
  return false;
}

void RailFollower::Step() {
  Transform* target = target_.Get();
  // Returns before the fraction advances, so the object resumes from the same place after the
  // examining ends.
  if (target == nullptr || ExaminingItem()) return;
  Transform* from = nullptr;
  Transform* to = nullptr;
  if (!SegmentPoints(from, to)) return;
  const float dt = engine::Time::DeltaTime();
  const float length = Vector3::Distance(from->Position(), to->Position());
  // Two points in one place are a segment already travelled.
  if (length > 0.0f)
    segment_t_ += speed_ / length * dt;
  else
    segment_t_ = 1.0f;

  // Taken before the move, since the turn below needs the distance covered in this frame.
  previous_position_ = target->Position();
  Vector3 goal = Vector3::Lerp(from->Position(), to->Position(), segment_t_);
  // The share is per frame and does not depend on dt: at 0.9, an object 5 units off its goal is
  // 0.5 off after one frame.
  target->SetPosition(Vector3::Lerp(target->Position(), goal, smoothing_));
  TurnTowardsMotion(target, previous_position_, turn_rate_, dt);

  // Tested after the move, so the object is still placed for the last fraction of the segment.
  if (segment_t_ >= 1.0f) ReachedSegmentEnd();
}

void RailFollower::ReachedSegmentEnd() {
  const int count = static_cast<int>(points_.size());
  // With three points, segment 0 goes on (2 < 3) and segment 1 is the last (3 is not below 3). Any
  // travel beyond the end of a segment is dropped, not carried into the next.
  if (segment_ + 2 < count) {
    ++segment_;
    segment_t_ = 0.0f;
    return;
  }
  // Raised for both endings, and before the target is read.
  Arrived.Invoke(this);
  Transform* target = target_.Get();
  CircleFollower* circle = next_circle_.Get();
  if (circle == nullptr) {
    RailDeliveredEventArgs args;
    args.target = target;
    Delivered.Invoke(this, args);
    // The target and counters stay as they are after a delivery; only a hand-over to a circle
    // clears them.
    SetEnabled(false);
    return;
  }
  // The circle takes the object at the angle of its present position, before this rail lets go.
  if (target != nullptr) circle->MoveTo(target, circle->AngleOf(target->Position()));
  target_ = nullptr;
  SetEnabled(false);
  segment_t_ = 0.0f;
  segment_ = 0;
}

void RailFollower::OnDrawGizmos() {
  for (size_t i = 1; i < points_.size(); ++i) {
    const Transform* a = points_[i - 1].Get();
    const Transform* b = points_[i].Get();
    if (a != nullptr && b != nullptr) engine::Gizmos::DrawLine(a->Position(), b->Position());
  }
}

void RailFollower::RegisterType(engine::TypeBuilder<RailFollower>& t) {
  // These names are what a scene file uses to fill the fields. The segment counters are not among
  // them.
  t.Base<engine::Behaviour>()
      .Field("NextCircle", &RailFollower::next_circle_)
      .Field("Points", &RailFollower::points_)
      .Field("Smoothing", &RailFollower::smoothing_)
      .Field("Speed", &RailFollower::speed_)
      .Field("TurnRate", &RailFollower::turn_rate_)
      .Field("Target", &RailFollower::target_)
      .Message("StartFollowing", &RailFollower::StartFollowing)
      .Message("Stop", &RailFollower::Stop)
      .Message("OnDrawGizmos", &RailFollower::OnDrawGizmos);
}

}  // namespace cindral
