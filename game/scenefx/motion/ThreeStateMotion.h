#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/materials/MaterialAnimatorBase.h"

namespace cindral {

// Moves the value of the float target on its object at a constant speed towards end value A
// or B (scale x target + offset) or a value given at run time, and reports each arrival. It
// runs only while moving. An object without a float target keeps the value here, so a motion
// can also serve as a plain animated number.
class ThreeStateMotion : public engine::Behaviour {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kToA = 1;
  static constexpr int kToB = 2;
  static constexpr int kToValue = 3;
  // Arrivals, for the rest of the frame in which they happen.
  static constexpr int kAtA = 4;
  static constexpr int kAtB = 5;
  static constexpr int kAtValue = 6;

  engine::Event<engine::EventArgs> ReachedA;
  engine::Event<engine::EventArgs> ReachedB;
  engine::Event<engine::EventArgs> ReachedTarget;

  void Awake() override;
  void Update() override;

  float ValueA() const { return scale_ * target_a_ + offset_; }
  float ValueB() const { return scale_ * target_b_ + offset_; }
  float CurrentValue();
  float Value() { return CurrentValue(); }
  void SetTargetA(float target) { target_a_ = target; }
  void SetTargetB(float target) { target_b_ = target; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetScale(float scale) { scale_ = scale; }
  void SetOffset(float offset) { offset_ = offset; }
  // Read at wake.
  void SetReadScaleOnAwake(bool read) { read_scale_on_awake_ = read; }
  void SetSetBOnAwake(bool set) { set_b_on_awake_ = set; }
  // Multiplies the speed.
  void SetFactor(float factor) { factor_ = factor; }

  // At rest when already there (within 0.0001), the enabled state untouched; otherwise starts
  // and enables the component.
  void MoveToTargetA();
  void MoveToTargetB();
  void MoveToValue(float value);
  // Puts the value there at once; a running move that this reaches ends with its event.
  void SetValue(float value);

  int Mode() const { return mode_; }
  MaterialAnimatorBase* Target() const { return target_.Get(); }

  static void RegisterType(engine::TypeBuilder<ThreeStateMotion>& t);

 private:
  void Write(float value);
  // Ends a move whose end value the value has reached.
  void CheckArrival(float value);

  bool read_scale_on_awake_ = false;
  float scale_ = 0.0f;
  float offset_ = 0.0f;
  float target_a_ = 1.0f;
  float target_b_ = 0.0f;
  bool set_b_on_awake_ = false;
  float speed_ = 1.0f;
  float factor_ = 1.0f;

  engine::Ref<MaterialAnimatorBase> target_;
  float held_value_ = 0.0f;
  int mode_ = kIdle;
  float run_time_target_ = 0.0f;
  // The pair of step and clamp rules a run-time move keeps: towards larger or smaller values.
  bool run_time_rising_ = true;
};

}  // namespace cindral
