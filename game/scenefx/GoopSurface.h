#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// The animated liquid surface. Here only its activation: the surface animates while the main
// camera is within its activation distance (mode 0), at any distance (mode 1 with
// ignoreDistance), or never; the waves themselves come with the scene-effects issue.
class GoopSurface : public engine::Behaviour {
 public:
  static constexpr float kDefaultActivationDistance = 100.0f;

  float ActivationDistance() const { return activation_distance_; }
  void SetActivationDistance(float distance) { activation_distance_ = distance; }
  int ActivationMode() const { return activation_mode_; }

  // Whether the surface would animate this frame for its distance to the main camera.
  bool IsActivated() const;

  static void RegisterType(engine::TypeBuilder<GoopSurface>& t);

 private:
  int activation_mode_ = 0;
  float activation_distance_ = kDefaultActivationDistance;
  bool ignore_distance_ = false;
};

}  // namespace cindral
