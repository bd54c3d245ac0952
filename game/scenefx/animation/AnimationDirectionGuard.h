#pragma once

namespace engine {
class Animation;
}

namespace cindral {

// An animation event in a clip fires whichever way the clip runs; the relays that answer one
// direction only ask these first. States at speed 0 never block; no animation: false.
class AnimationDirectionGuard {
 public:
  // No enabled state runs backwards.
  static bool ForwardAllowed(engine::Animation* animation);
  // No enabled state runs forwards.
  static bool ReverseAllowed(engine::Animation* animation);
};

}  // namespace cindral
