/*
 * Moves a body along the line between its two start points under a set of point forces. Start
 * measures the direction and length of that line once; Update turns the summed forces into a
 * velocity kept from frame to frame, moves the body by it and clamps it to the ends. Points, body
 * and forces are compared by local position, so they have to share one parent space. Until Start
 * has stored a length above zero, Update just holds the body on the from point.
 */
#include "game/mechanisms/path/PathFollowerLocal.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

using engine::Vector3;

namespace {
constexpr float kMinSegmentLength = 1e-5f;
}  // namespace

void PathFollowerLocal::Start() {
  PathFollower::Start();
  PathSliderPoint* from = StartFromPoint();
  PathSliderPoint* to = StartToPoint();
  if (from == nullptr || to == nullptr) {
    engine::Log::Error("A force-driven body needs both start points; it does not move", this);
    return;
  }
  Vector3 seg = to->GetTransform()->LocalPosition() - from->GetTransform()->LocalPosition();
  segment_length_ = seg.Magnitude();
  if (segment_length_ < kMinSegmentLength) {
    engine::Log::Error("The start points of a force-driven body are at one place; it stays there",
                       this);
    // Lengths below the limit become exactly 0, the value Update tests before it divides.
    segment_length_ = 0.0f;
    return;
  }
  segment_axis_ = seg / segment_length_;
}

// AddForce does not check for duplicates, so an id added twice needs two calls to go away.
void PathFollowerLocal::RemoveForce(int id) {
  auto it = std::find_if(forces_.begin(), forces_.end(),
                         [id](const ForceEntry& f) { return f.id == id; });
  if (it != forces_.end()) forces_.erase(it);
}

void PathFollowerLocal::Update() {
  PathSliderPoint* from = StartFromPoint();
  PathSliderPoint* to = StartToPoint();
  if (from == nullptr || to == nullptr) return;
  engine::Transform* own = GetTransform();
  Vector3 start = from->GetTransform()->LocalPosition();
  if (segment_length_ <= 0.0f) {
    // No segment to slide on: a fraction would be NaN, so the body keeps to its start.
    own->SetLocalPosition(start);
    return;
  }
  // The fraction before the move, kept so that the end checks can tell arriving from resting
  // there.
  float old_fraction = Vector3::Dot(own->LocalPosition() - start, segment_axis_) / segment_length_;
  float sum = 0.0f;
  for (const ForceEntry& force : forces_) {
    Vector3 r = own->LocalPosition() - force.position;
    float sign = Vector3::Dot(r, segment_axis_) >= 0.0f ? 1.0f : -1.0f;
    // The pull grows with distance up to the cap: strength 3 from 4 units away, capped at 1, adds
    // 3 towards the force.
    sum -= sign * force.strength * std::min(r.Magnitude(), max_force_distance_);
  }
  float damping = forces_.empty() ? 0.0f : force_damping_;
  velocity_ += (segment_axis_ * sum - velocity_ * damping) * engine::Time::DeltaTime();
  // The velocity is a displacement per update; delta time enters only where it changes.
  own->SetLocalPosition(own->LocalPosition() + velocity_);
  float new_fraction = Vector3::Dot(own->LocalPosition() - start, segment_axis_) / segment_length_;
  if (new_fraction <= 0.0f) {
    // The sound needs a fraction that was inside the segment before this move, so a body held at
    // the end does not replay it.
    if (old_fraction > 0.0f && StopSource() != nullptr) StopSource()->Play();
    own->SetLocalPosition(start);
  } else if (new_fraction >= 1.0f) {
    if (old_fraction < 1.0f && StopSource() != nullptr) StopSource()->Play();
    own->SetLocalPosition(to->GetTransform()->LocalPosition());
  }
}

void PathFollowerLocal::RegisterType(engine::TypeBuilder<PathFollowerLocal>& t) {
  t.Base<PathFollower>()
      .Field("ForceDamping", &PathFollowerLocal::force_damping_)
      .Field("MaxForceDistance", &PathFollowerLocal::max_force_distance_);
}

}  // namespace cindral
