/*
 * Declares a behaviour that eases its rotation towards a target, using its own transform as cached
 * by Awake.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Turns its object smoothly to face a target.
class SmoothLookAt : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  void SetTarget(engine::Transform* target) { target_ = target; }
  void SetTurnSpeed(float speed) { turn_speed_ = speed; }
  void SetUp(const engine::Vector3& up) { up_ = up; }

  static void RegisterType(engine::TypeBuilder<SmoothLookAt>& t);

 private:
  engine::Ref<engine::Transform> target_;
  // Share of the remaining turn per second: at 8, a frame of 0.02 s covers 0.16 of it.
  float turn_speed_ = 8.0f;
  engine::Vector3 up_;
  engine::Ref<engine::Transform> own_;
};

}  // namespace cindral
