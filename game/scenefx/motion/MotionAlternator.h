#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {

// Sends a ThreeStateMotion to end value A, then B, and so on, once every interval.
class MotionAlternator : public engine::Behaviour {
 public:
  void Update() override;

  void SetMotion(ThreeStateMotion* motion) { motion_ = motion; }
  void SetInterval(float seconds) { interval_ = seconds; }
  bool NextIsA() const { return next_is_a_; }

  static void RegisterType(engine::TypeBuilder<MotionAlternator>& t);

 private:
  float interval_ = 1.0f;
  engine::Ref<ThreeStateMotion> motion_;
  bool next_is_a_ = true;
  float elapsed_ = 0.0f;
  bool reported_ = false;
};

}  // namespace cindral
