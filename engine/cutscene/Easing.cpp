/*
 * Computes easing curves for the sequencer. Evaluate() clamps t and picks a curve; most families
 * are written once as an "in" curve, from which the "out" and "in-out" forms are derived by
 * mirroring. Ease() scales the resulting fraction to a range, and its overload by number first
 * checks the number with IsKnown(). Nothing here keeps state.
 */
#include "engine/cutscene/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;

// Four parabolas that meet without a jump. Since 2.75 * 2.75 = 7.5625, the first one reaches
// exactly 1 at t = 1/2.75; the next ones dip to 0.75, 0.9375 and 0.984375 and return to 1 at their
// ends.
float BounceOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// In-out from an in curve: the first half runs it, the second half mirrors it.
template <class F>
float InOut(F in, float t) {
  // For a quadratic, t = 0.25 gives in(0.5) * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. At
  // 0.5 the halves join as long as in(1) is 1.
  return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float ElasticIn(float t) {
  // Without this the formula would give about -0.0005 at t = 0 instead of 0.
  if (t <= 0.0f || t >= 1.0f) return t;
  return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * Mathf::PI) / 0.3f);
}

}  // namespace

// The range check relies on the enum having no gaps; a type added after kBounceInOut needs the
// upper bound moved.
bool Easing::IsKnown(int type) {
  return type >= static_cast<int>(EaseType::kLinear) &&
         type <= static_cast<int>(EaseType::kBounceInOut);
}

float Easing::Evaluate(EaseType type, float t) {
  t = Mathf::Clamp01(t);
  auto power_in = [](int n) { return [n](float x) { return Power(x, n); }; };
  auto sine_in = [](float x) { return 1.0f - std::cos(x * Mathf::PI * 0.5f); };
  // The power alone is 2^-10, about 0.001, at x = 0, so the start is pinned to 0.
  auto expo_in = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
  // The root needs x within [0, 1], which the clamp of t and the scaling in InOut() ensure.
  auto circ_in = [](float x) { return 1.0f - std::sqrt(1.0f - x * x); };
  // Negative while x is below kBack / (kBack + 1), about 0.63, so the curve first moves backwards.
  auto back_in = [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); };
  auto bounce_in = [](float x) { return 1.0f - BounceOut(1.0f - x); };
  // Turns an in curve into its out form by running it backwards from the end: quadratic at 0.5
  // gives 1 - 0.25 = 0.75.
  auto out = [t](auto in) { return 1.0f - in(1.0f - t); };
  switch (type) {
    case EaseType::kLinear:
      return t;
    case EaseType::kQuadraticIn:
      return power_in(2)(t);
    case EaseType::kQuadraticOut:
      return out(power_in(2));
    case EaseType::kQuadraticInOut:
      return InOut(power_in(2), t);
    case EaseType::kCubicIn:
      return power_in(3)(t);
    case EaseType::kCubicOut:
      return out(power_in(3));
    case EaseType::kCubicInOut:
      return InOut(power_in(3), t);
    case EaseType::kQuarticIn:
      return power_in(4)(t);
    case EaseType::kQuarticOut:
      return out(power_in(4));
    case EaseType::kQuarticInOut:
      return InOut(power_in(4), t);
    case EaseType::kQuinticIn:
      return power_in(5)(t);
    case EaseType::kQuinticOut:
      return out(power_in(5));
    case EaseType::kQuinticInOut:
      return InOut(power_in(5), t);
    case EaseType::kSineIn:
      return sine_in(t);
    case EaseType::kSineOut:
      return out(sine_in);
    case EaseType::kSineInOut:
      return InOut(sine_in, t);
    case EaseType::kExponentialIn:
      return t >= 1.0f ? 1.0f : expo_in(t);
    case EaseType::kExponentialOut:
      return t >= 1.0f ? 1.0f : out(expo_in);
    case EaseType::kExponentialInOut:
      return t >= 1.0f ? 1.0f : InOut(expo_in, t);
    case EaseType::kCircularIn:
      return circ_in(t);
    case EaseType::kCircularOut:
      return out(circ_in);
    case EaseType::kCircularInOut:
      return InOut(circ_in, t);
    case EaseType::kElasticIn:
      return ElasticIn(t);
    case EaseType::kElasticOut:
      return out(ElasticIn);
    case EaseType::kElasticInOut:
      return InOut(ElasticIn, t);
    case EaseType::kBackIn:
      return back_in(t);
    case EaseType::kBackOut:
      return out(back_in);
    case EaseType::kBackInOut:
      return InOut(back_in, t);
    case EaseType::kBounceIn:
      return bounce_in(t);
    case EaseType::kBounceOut:
      return BounceOut(t);
    case EaseType::kBounceInOut:
      return InOut(bounce_in, t);
  }
  // Reached only by a value that is no enumerator; it then behaves as linear.
  return t;
}

// `to` may be below `from`. Back and elastic curves can leave the range: kBackIn from 10 to 20 at
// t = 0.5 is about 9.12.
float Easing::Ease(EaseType type, float from, float to, float t) {
  return from + (to - from) * Evaluate(type, t);
}

float Easing::Ease(int type, float from, float to, float t) {
  return Ease(IsKnown(type) ? static_cast<EaseType>(type) : EaseType::kLinear, from, to, t);
}

}  // namespace engine
