/*
 * Counts a timer down on scaled time and, when it drops below zero, enables one random clip's
 * state and draws a new interval. PlayRandomClip works on the state directly, so the states
 * already playing are left alone.
 */
#include "game/scenefx/animation/RandomIdleAnimation.h"

#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"

namespace cindral {

void RandomIdleAnimation::Start() {
  // An animation assigned beforehand wins over the one on the same object.
  if (animation_.Get() == nullptr) animation_ = GetComponent<engine::Animation>();
  timer_ = NextInterval();
}

float RandomIdleAnimation::NextInterval() const {
  return engine::Random::Range(interval_range_.x, interval_range_.y);
}

void RandomIdleAnimation::Update() {
  timer_ -= engine::Time::DeltaTime();
  if (timer_ >= 0.0f) return;
  PlayRandomClip();
  // Reset whether or not a clip could be started, so a bad setup logs once per interval and not
  // every frame.
  timer_ = NextInterval();
}

void RandomIdleAnimation::PlayRandomClip() {
  // A prop set up without clips simply stays still.
  if (clips_.empty()) return;
  engine::AnimationClip* clip = GameUtils::RandomElement(clips_).Get();
  engine::Animation* animation = animation_.Get();
  // A null entry in the list and a missing animation share this exit; the message tells them
  // apart.
  if (clip == nullptr || animation == nullptr) {
    engine::Log::Error(engine::Str("RandomIdleAnimation '", GetGameObject()->Name(), "': ",
                                   animation == nullptr ? "no animation" : "an empty clip entry"),
                       this);
    return;
  }
  engine::AnimationState* state = animation->GetState(clip->Name());
  if (state == nullptr) {
    engine::Log::Warning(engine::Str("RandomIdleAnimation '", GetGameObject()->Name(),
                                     "': the animation has no clip '", clip->Name(), "'"),
                         this);
    return;
  }
  // Rewinding first makes a clip that was picked before start again from its beginning.
  state->SetTime(0.0f);
  state->SetSpeed(1.0f);
  state->SetWeight(1.0f);
  state->SetEnabled(true);
}

void RandomIdleAnimation::RegisterType(engine::TypeBuilder<RandomIdleAnimation>& t) {
  using C = RandomIdleAnimation;
  t.Base<engine::Behaviour>()
      .Field("animationComponent", &C::animation_)
      .Field("clips", &C::clips_)
      .Field("intervalRange", &C::interval_range_)
      .Field("timer", &C::timer_);
}

}  // namespace cindral
