#pragma once

#include <array>

#include "game/core/ControlManagerBase.h"

namespace cindral {

// The touch back-end: platform touches and the accelerometer.
class ControlManagerIOS : public ControlManagerBase {
 public:
  static constexpr int kAccelerationSamples = 10;

  // The mean of the last ten samples, computed when first asked after a sample.
  Vector3 AverageAcceleration() override;

  static void RegisterType(engine::TypeBuilder<ControlManagerIOS>& t);

 protected:
  void PollInput() override;

 private:
  std::array<Vector3, kAccelerationSamples> acceleration_{};
  int next_sample_ = 0;
  bool cached_ = false;
  Vector3 cached_average_;
};

}  // namespace cindral
