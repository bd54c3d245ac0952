#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Swings its own transform about its local z towards the heading of a target seen from a
// reference, on a damped spring: a needle that follows a moving object.
class HeadingFollower : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  float Heading() const { return heading_; }
  float TargetHeading() const { return target_heading_; }
  float AngularVelocity() const { return angular_velocity_; }
  void SetAngularVelocity(float degrees_per_second) { angular_velocity_ = degrees_per_second; }

  void SetTarget(engine::Transform* target) { target_ = target; }
  void SetReference(engine::Transform* reference) { reference_ = reference; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetStiffness(float stiffness) { stiffness_ = stiffness; }

  static void RegisterType(engine::TypeBuilder<HeadingFollower>& t);

 private:
  engine::Ref<engine::Transform> target_;
  engine::Ref<engine::Transform> reference_;
  float damping_ = 0.9f;
  float stiffness_ = 1.0f;

  engine::Ref<engine::Transform> pointer_;
  float target_heading_ = 0.0f;
  float heading_ = 0.0f;
  float angular_velocity_ = 0.0f;
  bool missing_logged_ = false;
};

}  // namespace cindral
