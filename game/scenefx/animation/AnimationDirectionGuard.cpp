/*
 * Tells whether a direction is free by looking through the animation's enabled states for one that
 * runs the opposite way.
 */
#include "game/scenefx/animation/AnimationDirectionGuard.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"

namespace cindral {

namespace {

bool NoStateRuns(engine::Animation* animation, float blocked_sign) {
  if (animation == nullptr) return false;
  for (int i = 0; i < animation->StateCount(); ++i) {
    const engine::AnimationState* state = animation->StateAt(i);
    // Positive only when the speed has the blocked sign: -2 * -1 = 2 blocks, while 0 * -1 gives no
    // positive value.
    if (state != nullptr && state->Enabled() && state->Speed() * blocked_sign > 0.0f) return false;
  }
  return true;
}

}  // namespace

bool AnimationDirectionGuard::ForwardAllowed(engine::Animation* animation) {
  return NoStateRuns(animation, -1.0f);
}

bool AnimationDirectionGuard::ReverseAllowed(engine::Animation* animation) {
  return NoStateRuns(animation, 1.0f);
}

}  // namespace cindral
