#pragma once

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace cindral {

// The default clip of an animation that a machine poses or speeds itself: started when the
// animation is not playing, its state held at speed 0 (and looping when asked).
class HeldClip {
 public:
  // The state of the default clip; null (logged) when the animation has no default clip.
  static engine::AnimationState* Start(engine::Animation* animation, bool loop);
};

}  // namespace cindral
