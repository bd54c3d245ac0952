/*
 * Start builds a paused playable for the clip, and each Update moves its time to match the
 * driver's distance. The graph is stopped and played again with the component and destroyed with
 * it.
 */
#include "game/mechanisms/driven/TranslationDrivenAnimationPlayable.h"

#include "engine/anim/AnimationPlayableUtilities.h"
#include "engine/math/Mathf.h"

namespace cindral {

void TranslationDrivenAnimationPlayable::Start() {
  TranslationDrivenBase::Start();
  engine::AnimationClip* clip = clip_.Get();
  if (clip == nullptr) return;
  playable_ = engine::AnimationPlayableUtilities::PlayClip(animator_.Get(), clip, graph_);
  if (!playable_.IsValid()) return;
  playable_.SetTime(0.0);
  playable_.SetSpeed(0.0);
  playable_.SetDuration(clip->Length());
  playable_.Pause();
}

void TranslationDrivenAnimationPlayable::OnEnable() {
  // On the first enable, which comes before Start, there is no graph yet; Start builds and plays
  // it.
  if (clip_.Get() != nullptr && graph_.IsValid()) graph_.Play();
}

void TranslationDrivenAnimationPlayable::OnDisable() {
  if (clip_.Get() != nullptr) graph_.Stop();
}

void TranslationDrivenAnimationPlayable::OnDestroy() {
  if (graph_.IsValid()) graph_.Destroy();
  if (playable_.IsValid()) playable_.Destroy();
}

void TranslationDrivenAnimationPlayable::Update() {
  engine::AnimationClip* clip = clip_.Get();
  if (clip == nullptr || animator_.Get() == nullptr || !playable_.IsValid()) return;
  std::optional<float> n = NormalisedDistance();
  if (!n) return;
  // For a clip of 2 seconds and a distance at half the maximum this gives 1 second. The clamp
  // holds the time inside the clip should the duration differ from its length.
  float time =
      engine::Mathf::Clamp(static_cast<float>(playable_.GetDuration()) * *n, 0.0f, clip->Length());
  playable_.SetTime(time);
  playable_.Pause();
}

void TranslationDrivenAnimationPlayable::RegisterType(
    engine::TypeBuilder<TranslationDrivenAnimationPlayable>& t) {
  using C = TranslationDrivenAnimationPlayable;
  t.Base<TranslationDrivenBase>().Field("Animator", &C::animator_).Field("Clip", &C::clip_);
}

}  // namespace cindral
