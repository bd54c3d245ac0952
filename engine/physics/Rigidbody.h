#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A rigid body's settings. Nothing is simulated: the body only groups the colliders on its
// object and its descendants, so that ray hits report the body's transform.
class Rigidbody : public Component {
 public:
  bool IsKinematic() const { return is_kinematic_; }
  void SetIsKinematic(bool kinematic) { is_kinematic_ = kinematic; }
  bool UseGravity() const { return use_gravity_; }
  void SetUseGravity(bool use) { use_gravity_ = use; }
  float Mass() const { return mass_; }
  void SetMass(float mass) { mass_ = mass; }

  static void RegisterType(TypeBuilder<Rigidbody>& t);

 private:
  bool is_kinematic_ = false;
  bool use_gravity_ = true;
  float mass_ = 1.0f;
};

}  // namespace engine
