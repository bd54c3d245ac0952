#pragma once

#include <optional>
#include <string>

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace cindral {

class PuzzleItemRotatable;

// The angle-to-clip-time rule shared by the components that play a clip from a rotating item.
class DriverAngle {
 public:
  // (angle + offset), its absolute value when asked, over degrees_per_second; 1 - t with
  // invert. Nothing (the output keeps its value) for a rate of 0 or one that is not finite.
  static std::optional<float> ClipTime(float angle, float offset, bool absolute,
                                       float degrees_per_second, bool invert);

  // The driver's total angle, or its angle within one turn with `wrapped`.
  static float Read(const PuzzleItemRotatable& driver, bool wrapped = false);

  // The legacy state a driven clip plays in: an empty name becomes the default clip's name;
  // a found state is made ready to be held (weight 1, speed 0, enabled). Null without one.
  static engine::AnimationState* SetUpState(engine::Animation* animation, std::string& clip_name);
};

}  // namespace cindral
