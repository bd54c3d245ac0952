/*
 * Stores the timings, colour and callback of a flash, then starts a clip on the object's
 * Animation. The clip's event comes back through OnFadeAnimationEvent, which uses up the stored
 * callback. A new play replaces a callback that has not fired yet.
 */
#include "game/scenefx/FadeAnimationEventSource.h"

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"

namespace cindral {

void FadeAnimationEventSource::PlayWithTimings(Callback callback, float fade_in_time,
                                               float fade_out_time, const engine::Color& colour) {
  fade_in_time_ = fade_in_time;
  fade_out_time_ = fade_out_time;
  colour_ = colour;
  callback_ = std::move(callback);
  auto* animation = GetComponent<engine::Animation>();
  // Playing comes last, so the values and callback are in place before the clip can raise its
  // event.
  if (animation == nullptr || !animation->Play()) {
    engine::Log::Warning("Fade animation event source: no animation clip to play", this);
  }
}

void FadeAnimationEventSource::PlayNamed(const std::string& name, Callback callback, float duration,
                                         float fade, const engine::Color& colour) {
  fade_in_time_ = duration;
  fade_out_time_ = fade;
  colour_ = colour;
  clip_name_ = name;
  callback_ = std::move(callback);
  auto* animation = GetComponent<engine::Animation>();
  // A missing component, an unknown name and a refused play all end in the fallback below.
  if (animation != nullptr && animation->GetClip(name) != nullptr && animation->Play(name)) return;
  engine::Log::Warning(
      "Fade animation event source: no clip named '" + name + "'; playing the default one", this);
  if (animation == nullptr || !animation->Play()) {
    engine::Log::Warning("Fade animation event source: no animation clip to play", this);
  }
}

void FadeAnimationEventSource::OnFadeAnimationEvent() {
  // Taken out and cleared before the call, so a callback that starts another flash does not have
  // its new callback wiped afterwards.
  Callback callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback();
}

void FadeAnimationEventSource::RegisterType(engine::TypeBuilder<FadeAnimationEventSource>& t) {
  t.Base<engine::Behaviour>().Message("OnFadeAnimationEvent",
                                      &FadeAnimationEventSource::OnFadeAnimationEvent);
}

}  // namespace cindral
