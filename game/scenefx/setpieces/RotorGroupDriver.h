#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"
#include "game/scenefx/setpieces/RotorWheel.h"

namespace cindral {

// A saved switch that drives every RotorWheel below it (those without a driver of their own)
// at a travel speed reached over a ramp. Its update runs only while it is running; a stop
// keeps the ramp, so a restart carries on at the speed it had. A loaded running group runs at
// full speed at once.
class RotorGroupDriver : public SaveableBehaviour {
 public:
  void Awake() override;
  void Update() override;

  void StartRotors();
  void StopRotors();

  bool Running() const { return running_; }
  float Ramp() const { return ramp_; }
  const std::vector<engine::Ref<RotorWheel>>& Rotors() const { return rotors_; }
  void SetRampTime(float seconds) { ramp_time_ = seconds; }
  void SetSpeed(float units_per_second) { speed_ = units_per_second; }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<RotorGroupDriver>& t);

 private:
  float ramp_time_ = 1.0f;
  float speed_ = 1.0f;
  bool running_ = false;
  float ramp_ = 0.0f;
  std::vector<engine::Ref<RotorWheel>> rotors_;
};

}  // namespace cindral
