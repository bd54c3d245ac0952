#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Raises Stepped each time the rotatable on its object has turned more than a step angle from
// where it last stood at a step, at most once per interval (a step inside it is swallowed).
// A loaded game moves the reference to the restored angle, so a restore raises nothing.
class RotationStepTrigger : public engine::Behaviour {
 public:
  using SteppedEventHandler = engine::Event<engine::EventArgs>::Handler;
  engine::Event<engine::EventArgs> Stepped;

  void Start() override;
  void Update() override;

  void OnGameLoaded(engine::Object* sender, const engine::EventArgs& args);

  void SetStepAngle(float degrees) { step_angle_ = degrees; }
  void SetMinInterval(float seconds) { min_interval_ = seconds; }
  float Reference() const { return reference_; }

  static void RegisterType(engine::TypeBuilder<RotationStepTrigger>& t);

 private:
  float step_angle_ = 0.0f;
  float min_interval_ = 0.0f;

  engine::Ref<PuzzleItemRotatable> rotatable_;
  float reference_ = 0.0f;
  float last_event_time_ = 0.0f;
  engine::ScopedSubscription game_loaded_;
  bool missing_logged_ = false;
};

}  // namespace cindral
