#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

class CircleFollower;

struct RailDeliveredEventArgs : engine::EventArgs {
  engine::Transform* target = nullptr;
};

// Carries an object along a polyline of rail points. At the last point it hands the object to
// its NextCircle at the angle where it arrived, or, without one, leaves it there and reports
// the delivery. Enabled exactly while it carries something; still while an inventory item is
// examined.
class RailFollower : public engine::Behaviour {
 public:
  engine::Event<engine::EventArgs> Arrived;
  // Raised after Arrived when there is no circle to hand the object to.
  engine::Event<RailDeliveredEventArgs> Delivered;
  // The same event under the name the machines that listen for the object use.
  engine::Event<RailDeliveredEventArgs>& ArrivedWithObject = Delivered;

  void Update() override;

  // Takes the object from the first segment on.
  void StartFollowing(engine::Transform* target);
  void Stop();
  // One frame's move with the current Δt (the circle runs it when it hands an object over).
  void Step();

  engine::Transform* Target() const { return target_.Get(); }
  int Segment() const { return segment_; }
  float SegmentT() const { return segment_t_; }
  CircleFollower* NextCircle() const { return next_circle_.Get(); }
  void SetNextCircle(CircleFollower* circle) { next_circle_ = circle; }
  const std::vector<engine::Ref<engine::Transform>>& Points() const { return points_; }
  void SetPoints(std::vector<engine::Ref<engine::Transform>> points) {
    points_ = std::move(points);
  }
  void SetSmoothing(float smoothing) { smoothing_ = smoothing; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetTurnRate(float degrees_per_second) { turn_rate_ = degrees_per_second; }

  // Turns the object towards its motion since `previous` by at most rate x dt degrees;
  // nothing when it did not move.
  static void TurnTowardsMotion(engine::Transform* object, const engine::Vector3& previous,
                                float degrees_per_second, float dt);

  void OnDrawGizmos();

  static void RegisterType(engine::TypeBuilder<RailFollower>& t);

 private:
  // Whether the current segment's two points exist; logs once when they do not.
  bool SegmentPoints(engine::Transform*& from, engine::Transform*& to);
  void ReachedSegmentEnd();

  engine::Ref<CircleFollower> next_circle_;
  std::vector<engine::Ref<engine::Transform>> points_;
  float smoothing_ = 0.9f;
  float speed_ = 0.01f;
  float turn_rate_ = 1.0f;
  engine::Ref<engine::Transform> target_;
  int segment_ = 0;
  float segment_t_ = 0.0f;
  engine::Vector3 previous_position_;
  bool bad_points_logged_ = false;
};

}  // namespace cindral
