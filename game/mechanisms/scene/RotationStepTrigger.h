#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/scene/RotationAngleWatcher.h"

namespace cindral {

// Raises Stepped each time the rotatable on its object has turned more than a step angle from
// where it last stood at a step, at most once per interval (a step inside it is swallowed).
// A loaded game moves the reference to the restored angle, so a restore raises nothing.
class RotationStepTrigger : public RotationAngleWatcher {
 public:
  using SteppedEventHandler = engine::Event<engine::EventArgs>::Handler;
  engine::Event<engine::EventArgs> Stepped;

  void Start() override;
  void Update() override;

  void SetStepAngle(float degrees) { step_angle_ = degrees; }
  void SetMinInterval(float seconds) { min_interval_ = seconds; }
  float Reference() const { return last_angle_; }

  static void DescribeSockets(engine::NodeAdapter<RotationStepTrigger>& a) {
    a.Raises("Stepped", &RotationStepTrigger::Stepped);
  }

  static void RegisterType(engine::TypeBuilder<RotationStepTrigger>& t);

 private:
  float step_angle_ = 0.0f;
  float min_interval_ = 0.0f;
};

}  // namespace cindral
