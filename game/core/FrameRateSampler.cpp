/*
 * Counts frames and sums their unscaled seconds, then sends subscribers the quotient once the sum
 * passes the interval.
 */
#include "game/core/FrameRateSampler.h"

#include "engine/scene/Time.h"

namespace cindral {

void FrameRateSampler::Start() {
  elapsed_ = 0.0f;
  frames_ = 0;
}

void FrameRateSampler::Update() {
  float scale = engine::Time::TimeScale();
  if (scale <= 0.0f) return;
  // Undoes the time scale: at scale 2 a 0.25 s frame has a delta of 0.5, so 0.25 is added.
  elapsed_ += engine::Time::DeltaTime() / scale;
  ++frames_;
  if (elapsed_ > interval_) {
    float rate = static_cast<float>(frames_) / elapsed_;
    elapsed_ = 0.0f;
    frames_ = 0;
    Sampled.Invoke(this, rate);
  }
}

void FrameRateSampler::RegisterType(engine::TypeBuilder<FrameRateSampler>& t) {
  t.Base<engine::Behaviour>().Field("interval", &FrameRateSampler::interval_);
}

}  // namespace cindral
