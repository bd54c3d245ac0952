#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers on single-precision floats, with the game engine's semantics (which differ
// from <cmath> in places: Round halves to even, Sign(0) is 1, Lerp clamps).
class Mathf {
 public:
  Mathf() = delete;

  static constexpr float PI = 3.14159265358979f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  // The smallest positive (denormal) float, not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static float Floor(float f) { return std::floor(f); }
  // Halves go to the even neighbour.
  static float Round(float f) { return std::nearbyint(f); }
  // The *ToInt functions saturate at the int range; NaN gives 0.
  static int CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }
  static int FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
  static int RoundToInt(float f) { return SaturatingToInt(std::nearbyint(f)); }

  static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
  static constexpr int Abs(int value) { return value < 0 ? -value : value; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // An empty list gives 0.
  static float Min(std::initializer_list<float> values);
  static int Min(std::initializer_list<int> values);
  static float Max(std::initializer_list<float> values);
  static int Max(std::initializer_list<int> values);

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // t is clamped to [0, 1].
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Interpolates along the shorter way round the circle, in degrees.
  static float LerpAngle(float a, float b, float t);
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }

  static float MoveTowards(float current, float target, float max_delta);
  static float MoveTowardsAngle(float current, float target, float max_delta);
  static float SmoothStep(float from, float to, float t);

  // Critically damped spring towards target. delta_time is explicit: this library has no clock.
  static float SmoothDamp(float current, float target, float& current_velocity, float smooth_time,
                          float max_speed, float delta_time);
  static float SmoothDampAngle(float current, float target, float& current_velocity,
                               float smooth_time, float max_speed, float delta_time);

  // Wraps t into [0, length].
  static float Repeat(float t, float length);
  // Bounces t back and forth in [0, length].
  static float PingPong(float t, float length);
  // The shortest signed difference from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target);

  // Equal within a relative tolerance of 1e-6 (or a few denormals near zero).
  static bool Approximately(float a, float b);

  // Values <= 0 give 0; results saturate at 2^30.
  static int ClosestPowerOfTwo(int value);
  static int NextPowerOfTwo(int value);
  static bool IsPowerOfTwo(int value);

  // Applies a gamma curve to |value| scaled by absmax, keeping the sign; values beyond absmax
  // pass through unchanged.
  static float Gamma(float value, float absmax, float gamma);

  // sRGB transfer functions on one channel.
  static float GammaToLinearSpace(float value);
  static float LinearToGammaSpace(float value);

  // Deterministic 2D gradient noise, roughly in [0, 1]; 0.5 on integer lattice points.
  static float PerlinNoise(float x, float y);

 private:
  // An out-of-range float-to-int cast is undefined behaviour; games do pass infinities here.
  static int SaturatingToInt(float f) {
    if (!(f == f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
  }
};

}  // namespace engine
