#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Shrinks its object as the main camera comes closer than the reference distance, so that
// its apparent size stops growing; at and beyond it the object has its authored scale.
class CameraDistanceScaler : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  void SetReferenceDistance(float distance) { reference_distance_ = distance; }

  static void RegisterType(engine::TypeBuilder<CameraDistanceScaler>& t);

 private:
  float reference_distance_ = 20.0f;
  engine::Vector3 base_scale_;
  bool bad_distance_logged_ = false;
};

}  // namespace cindral
