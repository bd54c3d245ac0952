/*
 * Polls a named animation while enabled; once it is not playing, the watcher disables itself and
 * calls the stored callback. An animation that never started counts as finished.
 */
#include "game/scenefx/animation/AnimationFinishWatcher.h"

#include "engine/scene/GameObject.h"

namespace cindral {

void AnimationFinishWatcher::Awake() { animation_ = GetComponent<engine::Animation>(); }

void AnimationFinishWatcher::Watch(const std::string& animation_name,
                                   std::function<void()> finished) {
  animation_name_ = animation_name;
  finished_ = std::move(finished);
  SetEnabled(true);
}

void AnimationFinishWatcher::Update() {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) return;
  if (animation->IsPlaying(animation_name_)) return;
  // Comes before the callback, so a Watch call made inside it can enable the watcher again and
  // stay in force.
  SetEnabled(false);
  // Kept: a later enable fires it again.
  if (finished_) {
    // Runs a copy, as Watch may replace the stored function during the call.
    std::function<void()> finished = finished_;
    finished();
  }
}

void AnimationFinishWatcher::RegisterType(engine::TypeBuilder<AnimationFinishWatcher>& t) {
  t.Base<engine::Behaviour>().Field("AnimationName", &AnimationFinishWatcher::animation_name_);
}

}  // namespace cindral
