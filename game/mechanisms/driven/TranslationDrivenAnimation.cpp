/*
 * Start picks the animation state once and has the base record the driver's position; Update then
 * sets that state's time from the distance each frame. A clip name set after Start has no effect.
 */
#include "game/mechanisms/driven/TranslationDrivenAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"

namespace cindral {

void TranslationDrivenAnimation::Start() {
  TranslationDrivenBase::Start();
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) return;
  engine::AnimationState* state = clip_name_.empty() ? nullptr : animation->GetState(clip_name_);
  // An empty name, or one that names no state, falls back to the default clip.
  if (state == nullptr && animation->Clip() != nullptr) {
    state = animation->GetState(animation->Clip()->Name());
  }
  state_ = state;
}

void TranslationDrivenAnimation::Update() {
  engine::AnimationState* state = state_.Get();
  engine::Animation* animation = animation_.Get();
  if (state == nullptr || animation == nullptr) return;
  std::optional<float> n = NormalisedDistance();
  if (!n) return;
  // The state's own clip is made the default first, because Play without a name starts the default
  // clip.
  if (!animation->IsPlaying()) {
    animation->SetClip(state->Clip());
    animation->Play();
  }
  state->SetNormalizedTime(*n);
  // Speed zero keeps the clip from running on by itself between two updates.
  state->SetSpeed(0.0f);
  animation->Sample();
}

void TranslationDrivenAnimation::RegisterType(engine::TypeBuilder<TranslationDrivenAnimation>& t) {
  using C = TranslationDrivenAnimation;
  t.Base<TranslationDrivenBase>()
      .Field("Animation", &C::animation_)
      .Field("ClipName", &C::clip_name_);
}

}  // namespace cindral
