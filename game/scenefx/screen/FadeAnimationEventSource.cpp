/*
 * Starts a clip and, when the clip's event calls TriggerFade, covers the screen, reports and
 * uncovers it. A play first checks that a clip can run, then stores the timings and colour, starts
 * the clip and registers its callback. The later event reads those stored values, so the newest
 * timed play decides how the cover looks. A timed cover reaches OnFaded through FadeManager, an
 * instant one reaches it directly.
 */
#include "game/scenefx/screen/FadeAnimationEventSource.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/core/FadeManager.h"

namespace cindral {

void FadeAnimationEventSource::LogOnce(const std::string& message) {
  // The whole text is the key: two missing clip names give two warnings, the same name twice gives
  // one.
  if (std::find(logged_.begin(), logged_.end(), message) != logged_.end()) return;
  logged_.push_back(message);
  engine::Log::Warning(message, this);
}

engine::Animation* FadeAnimationEventSource::FindAnimation() {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) animation = GetComponent<engine::Animation>();
  if (animation == nullptr) LogOnce("Fade animation event source: no animation to play");
  return animation;
}

bool FadeAnimationEventSource::CanPlay(engine::Animation* animation, const std::string& clip_name) {
  if (!clip_name.empty()) {
    if (animation->GetClip(clip_name) != nullptr) return true;
    // Another flash in its stead would fire at another moment, or not at all.
    LogOnce(
        engine::Str("Fade animation event source: no clip named '", clip_name, "'; nothing plays"));
    return false;
  }
  if (animation->Clip() != nullptr) return true;
  LogOnce("Fade animation event source: no animation clip to play");
  return false;
}

void FadeAnimationEventSource::PlayClip(engine::Animation* animation) {
  if (clip_name_.empty()) {
    animation->Play();
  } else {
    animation->Play(clip_name_);
  }
}

void FadeAnimationEventSource::PlayDefault() {
  engine::Animation* animation = FindAnimation();
  if (animation != nullptr && CanPlay(animation, clip_name_)) PlayClip(animation);
}

void FadeAnimationEventSource::PlayNamed(std::string clip_name, Callback callback,
                                         float fade_in_time, float fade_out_time,
                                         const engine::Color& colour, const void* caller) {
  engine::Animation* animation = FindAnimation();
  // Checked before the name is stored, because PlayWithTimings tests clip_name_ and a refused call
  // must leave the old name in place.
  if (animation == nullptr || !CanPlay(animation, clip_name)) return;
  clip_name_ = std::move(clip_name);
  PlayWithTimings(std::move(callback), fade_in_time, fade_out_time, colour, caller);
}

void FadeAnimationEventSource::PlayWithTimings(Callback callback, float fade_in_time,
                                               float fade_out_time, const engine::Color& colour,
                                               const void* caller) {
  engine::Animation* animation = FindAnimation();
  if (animation == nullptr || !CanPlay(animation, clip_name_)) return;
  fade_out_time_ = fade_out_time;
  fade_in_time_ = fade_in_time;
  colour_ = colour;
  PlayClip(animation);
  // Only now, after the play.
  if (!callback) return;
  for (Pending& pending : callbacks_) {
    // The address is compared and never read through; null equals null, so calls without a caller
    // meet here. Replacing in place keeps the order: first, second, then first again runs the
    // first caller's newer callback before the second's.
    if (pending.caller == caller) {
      pending.callback = std::move(callback);
      return;
    }
  }
  callbacks_.push_back({caller, std::move(callback)});
}

void FadeAnimationEventSource::TriggerFade() {
  FadeManager* fade = FadeManager::Instance();
  if (fade == nullptr) {
    engine::Log::Error("Fade animation event source: there is no fade manager", this);
    return;
  }
  // Exactly zero takes the instant path below, which covers and runs OnFaded inside the clip's
  // event; 0.25 instead returns here and reports when the cover is complete.
  if (fade_out_time_ != 0.0f) {
    engine::Ref<FadeAnimationEventSource> self = this;
    fade->FadeOut(
        [self] {
          if (FadeAnimationEventSource* source = self.Get()) source->OnFaded();
        },
        false, colour_, fade_out_time_);
    return;
  }
  fade->SetCovered(colour_);
  OnFaded();
}

void FadeAnimationEventSource::OnFaded() {
  if (Fired.HasHandlers()) Fired.Invoke(this);
  // Taken first: a callback may start the next flash.
  std::vector<Pending> callbacks = std::move(callbacks_);
  // A moved-from vector has no guaranteed content, so it is emptied before callbacks add to it.
  callbacks_.clear();
  for (Pending& pending : callbacks) pending.callback();
  if (FadeManager* fade = FadeManager::Instance()) {
    // Read after the callbacks, so one that starts another timed play has already replaced this
    // time.
    fade->FadeIn(fade_in_time_);
  } else {
    engine::Log::Error("Fade animation event source: there is no fade manager", this);
  }
}

// A clip event carries the function name as text, so the message name must stay equal to it.
void FadeAnimationEventSource::RegisterType(engine::TypeBuilder<FadeAnimationEventSource>& t) {
  t.Base<engine::Behaviour>()
      .Field("animation", &FadeAnimationEventSource::animation_)
      .Field("clipName", &FadeAnimationEventSource::clip_name_)
      .Field("fadeOutTime", &FadeAnimationEventSource::fade_out_time_)
      .Field("fadeInTime", &FadeAnimationEventSource::fade_in_time_)
      .Field("colour", &FadeAnimationEventSource::colour_)
      .Message("TriggerFade", &FadeAnimationEventSource::TriggerFade)
      .Message("OnFaded", &FadeAnimationEventSource::OnFaded);
}

}  // namespace cindral
