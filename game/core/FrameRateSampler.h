#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Averages the frame rate over an interval of real time and reports it; paused time (time
// scale 0) is not sampled. A report with no subscriber is dropped and the next interval starts.
class FrameRateSampler : public engine::Behaviour {
 public:
  void SetInterval(float seconds) { interval_ = seconds; }
  float Interval() const { return interval_; }

  // Frames per second over the interval just ended.
  engine::Event<float> Sampled;

  void Start() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<FrameRateSampler>& t);

 private:
  float interval_ = 1.0f;
  float elapsed_ = 0.0f;
  int frames_ = 0;
};

}  // namespace cindral
