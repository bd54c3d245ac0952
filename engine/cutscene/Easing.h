#pragma once

namespace engine {

// The sequencer's easing set. Clips store the number, so the values are fixed.
enum class EaseType {
  kLinear = 0,
  kQuadraticIn = 1,
  kQuadraticOut = 2,
  kQuadraticInOut = 3,
  kCubicIn = 4,
  kCubicOut = 5,
  kCubicInOut = 6,
  kQuarticIn = 7,
  kQuarticOut = 8,
  kQuarticInOut = 9,
  kQuinticIn = 10,
  kQuinticOut = 11,
  kQuinticInOut = 12,
  kSineIn = 13,
  kSineOut = 14,
  kSineInOut = 15,
  kExponentialIn = 16,
  kExponentialOut = 17,
  kExponentialInOut = 18,
  kCircularIn = 19,
  kCircularOut = 20,
  kCircularInOut = 21,
  kElasticIn = 22,
  kElasticOut = 23,
  kElasticInOut = 24,
  kBackIn = 25,
  kBackOut = 26,
  kBackInOut = 27,
  kBounceIn = 28,
  kBounceOut = 29,
  kBounceInOut = 30,
};

class Easing {
 public:
  Easing() = delete;

  // The eased fraction for t in [0, 1] (t is clamped); 0 at 0 and 1 at 1 for every type.
  static float Evaluate(EaseType type, float t);
  // From `from` to `to` by the eased fraction of t.
  static float Ease(EaseType type, float from, float to, float t);
  // By number, as clips store it; a number outside the set eases linearly.
  static float Ease(int type, float from, float to, float t);
  static bool IsKnown(int type);
};

}  // namespace engine
