#pragma once

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an infinite
// tangent makes the segment a step.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float in_tangent = 0.0f;
  float out_tangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float in_tangent, float out_tangent)
      : time(time), value(value), in_tangent(in_tangent), out_tangent(out_tangent) {}

  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace engine
