#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Eases its object onto a target over real time, so it keeps moving while the game is paused
// (time scale 0). It arrives after duration x time scale seconds.
class RealTimeMover : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void ResetProgress();
  // The real-time stretch of the move; a non-finite or negative value is refused.
  void set_TimeScale(float scale);

  float Progress() const { return progress_; }
  void SetTarget(engine::Transform* target) { target_ = target; }
  void SetDuration(float seconds) { duration_ = seconds; }

  static void RegisterType(engine::TypeBuilder<RealTimeMover>& t);

 private:
  engine::Ref<engine::Transform> target_;
  float duration_ = 0.5f;
  float progress_ = 0.0f;
  float time_scale_ = 1.0f;
  float last_real_time_ = 0.0f;
};

}  // namespace cindral
