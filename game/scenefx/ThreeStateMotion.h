#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Moves a driven value at a constant speed towards end value A or B (scale x target + offset)
// and rests on arrival. The value is kept here until the float-target components it drives
// (material values, light intensity, audio) come with the scene-effects issue.
class ThreeStateMotion : public engine::Behaviour {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kToA = 1;
  static constexpr int kToB = 2;

  engine::Event<engine::EventArgs> ReachedA;
  engine::Event<engine::EventArgs> ReachedB;

  void Awake() override;
  void Update() override;

  float ValueA() const { return scale_ * target_a_ + offset_; }
  float ValueB() const { return scale_ * target_b_ + offset_; }
  void SetTargetA(float target) { target_a_ = target; }
  void SetTargetB(float target) { target_b_ = target; }
  // Multiplies the speed.
  void SetFactor(float factor) { factor_ = factor; }

  // At rest when already there (within 0.0001); otherwise starts and enables the component.
  void MoveToTargetA();
  void MoveToTargetB();
  // Puts the value there at once; a running move that this reaches ends with its event.
  void SetValue(float value);

  float Value() const { return value_; }
  int Mode() const { return mode_; }

  static void RegisterType(engine::TypeBuilder<ThreeStateMotion>& t);

 private:
  // Ends a move whose end value the value has reached.
  void CheckArrival();

  float scale_ = 1.0f;
  float offset_ = 0.0f;
  float target_a_ = 1.0f;
  float target_b_ = 0.0f;
  float speed_ = 1.0f;
  float factor_ = 1.0f;
  float value_ = 0.0f;
  int mode_ = kIdle;
};

}  // namespace cindral
