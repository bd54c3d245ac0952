#pragma once

namespace cindral {

// The limit step of rotating items: the angular velocity to add this frame so that the
// predicted total angle (total + velocity x dt) ends exactly on a limit it would cross.
class AngleLimits {
 public:
  struct Correction {
    float velocity = 0.0f;  // 0 when the limit holds
    // The item arrived at the limit moving: the last step was more than 0.01 degrees toward it.
    bool hit = false;
  };

  // A frame that takes no time corrects nothing.
  static Correction ClampToMin(float min, float total, float velocity, float last_step,
                               float delta_time);
  static Correction ClampToMax(float max, float total, float velocity, float last_step,
                               float delta_time);
};

}  // namespace cindral
