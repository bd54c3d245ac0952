#pragma once

#include <functional>
#include <string>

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
  // The same with the clip of that name (the default clip, with a warning, when the animation
  // has none of it): `duration` is the flash's hold and `fade` its fade time.
  void PlayNamed(const std::string& name, Callback callback, float duration, float fade,
                 const engine::Color& colour);
  const std::string& ClipName() const { return clip_name_; }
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
  std::string clip_name_;
};

}  // namespace cindral
