#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Carries its object round a circle about the point it started at, in the world's horizontal
// plane; its orientation turns with it.
class CircleMover : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetRadius(float radius) { radius_ = radius; }
  void SetAngularSpeed(float degrees_per_second) { angular_speed_ = degrees_per_second; }
  const engine::Vector3& Centre() const { return centre_; }

  static void RegisterType(engine::TypeBuilder<CircleMover>& t);

 private:
  float radius_ = 1.0f;
  float angular_speed_ = 180.0f;

  engine::Vector3 centre_;
};

}  // namespace cindral
