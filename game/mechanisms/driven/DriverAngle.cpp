/*
 * Turns a rotating item's angle into a clip time and readies the animation state to be held there.
 * The functions keep nothing between calls.
 */
#include "game/mechanisms/driven/DriverAngle.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

std::optional<float> DriverAngle::ClipTime(float angle, float offset, bool absolute,
                                           float degrees_per_second, bool invert) {
  if (degrees_per_second == 0.0f || !std::isfinite(degrees_per_second)) return std::nullopt;
  // With angle -60, offset 30 and 120 degrees per second, the absolute value gives 30 / 120 =
  // 0.25, and invert makes it 0.75. The result is not clamped and may lie outside 0..1.
  float a = angle + offset;
  if (absolute) a = std::fabs(a);
  float t = a / degrees_per_second;
  if (invert) t = 1.0f - t;
  // Catches an angle or offset that is not finite, and a quotient that overflows.
  if (!std::isfinite(t)) return std::nullopt;
  return t;
}

float DriverAngle::Read(const PuzzleItemRotatable& driver, bool wrapped) {
  return wrapped ? driver.Angle() : driver.TotalAngle();
}

engine::AnimationState* DriverAngle::SetUpState(engine::Animation* animation,
                                                std::string& clip_name) {
  if (animation == nullptr) return nullptr;
  // The name is written back into the caller's string, so later lookups use it too.
  if (clip_name.empty() && animation->Clip() != nullptr) clip_name = animation->Clip()->Name();
  engine::AnimationState* state = animation->GetState(clip_name);
  if (state == nullptr) return nullptr;
  state->SetWeight(1.0f);
  state->SetSpeed(0.0f);
  state->SetEnabled(true);
  return state;
}

}  // namespace cindral
