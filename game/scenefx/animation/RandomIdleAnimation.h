#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Starts a random clip of its object's legacy animation now and then, alongside whatever else
// plays, so that idle props fidget.
class RandomIdleAnimation : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  engine::Animation* AnimationComponent() const { return animation_.Get(); }
  void SetAnimationComponent(engine::Animation* animation) { animation_ = animation; }
  void SetClips(std::vector<engine::Ref<engine::AnimationClip>> clips) {
    clips_ = std::move(clips);
  }
  // Seconds between clips: x the shortest, y the longest.
  void SetIntervalRange(const engine::Vector2& range) { interval_range_ = range; }
  float Timer() const { return timer_; }

  static void RegisterType(engine::TypeBuilder<RandomIdleAnimation>& t);

 private:
  float NextInterval() const;
  void PlayRandomClip();

  engine::Ref<engine::Animation> animation_;
  std::vector<engine::Ref<engine::AnimationClip>> clips_;
  engine::Vector2 interval_range_{0.5f, 1.5f};
  float timer_ = 0.0f;
};

}  // namespace cindral
