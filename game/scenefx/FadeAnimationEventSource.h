#pragma once

#include <functional>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Plays a flash animation (the default clip of the animation on its object) with the timings
// and colour it is given; the clip's event "OnFadeAnimationEvent" calls the stored callback,
// once per play.
class FadeAnimationEventSource : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  void PlayWithTimings(Callback callback, float fade_in_time, float fade_out_time,
                       const engine::Color& colour);
  // The clip's event.
  void OnFadeAnimationEvent();

  float FadeInTime() const { return fade_in_time_; }
  float FadeOutTime() const { return fade_out_time_; }
  const engine::Color& Colour() const { return colour_; }

  static void RegisterType(engine::TypeBuilder<FadeAnimationEventSource>& t);

 private:
  Callback callback_;
  float fade_in_time_ = 0.0f;
  float fade_out_time_ = 0.0f;
  engine::Color colour_;
};

}  // namespace cindral
