#include "game/scenefx/screen/FadeAnimationEventSource.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/core/FadeManager.h"

namespace cindral {

engine::Animation* FadeAnimationEventSource::FindAnimation() {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) animation = GetComponent<engine::Animation>();
  if (animation == nullptr)
    engine::Log::Warning("Fade animation event source: no animation to play", this);
  return animation;
}

bool FadeAnimationEventSource::PlayClip(engine::Animation* animation) {
  if (!clip_name_.empty() && animation->GetClip(clip_name_) != nullptr &&
      animation->Play(clip_name_))
    return true;
  if (!clip_name_.empty()) {
    engine::Log::Warning(engine::Str("Fade animation event source: no clip named '", clip_name_,
                                     "'; playing the default one"),
                         this);
  }
  if (animation->Play()) return true;
  engine::Log::Warning("Fade animation event source: no animation clip to play", this);
  return false;
}

void FadeAnimationEventSource::PlayDefault() {
  if (engine::Animation* animation = FindAnimation()) PlayClip(animation);
}

void FadeAnimationEventSource::PlayNamed(std::string clip_name, Callback callback,
                                         float fade_in_time, float fade_out_time,
                                         const engine::Color& colour) {
  if (FindAnimation() == nullptr) return;
  clip_name_ = std::move(clip_name);
  PlayWithTimings(std::move(callback), fade_in_time, fade_out_time, colour);
}

void FadeAnimationEventSource::PlayWithTimings(Callback callback, float fade_in_time,
                                               float fade_out_time, const engine::Color& colour) {
  engine::Animation* animation = FindAnimation();
  if (animation == nullptr) return;
  fade_out_time_ = fade_out_time;
  fade_in_time_ = fade_in_time;
  colour_ = colour;
  PlayClip(animation);
  // Only now, after the play; earlier ones stay pending beside it.
  if (callback) callbacks_.push_back(std::move(callback));
}

void FadeAnimationEventSource::TriggerFade() {
  FadeManager* fade = FadeManager::Instance();
  if (fade == nullptr) {
    engine::Log::Error("Fade animation event source: there is no fade manager", this);
    return;
  }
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
  std::vector<Callback> callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (Callback& callback : callbacks) callback();
  if (FadeManager* fade = FadeManager::Instance()) {
    fade->FadeIn(fade_in_time_);
  } else {
    engine::Log::Error("Fade animation event source: there is no fade manager", this);
  }
}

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
