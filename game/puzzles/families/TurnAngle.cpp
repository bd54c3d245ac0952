/*
 * Splits an unbounded angle into a part within 0..360 and a count of turns by remainder instead of
 * by repeated subtraction, so the cost does not grow with the size of the angle. Wrapping reuses
 * the same split and adds its turns to those already counted. Turn counts stop at the limits of
 * int.
 */
#include "game/puzzles/families/TurnAngle.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

namespace {

// The limits are tested before the conversion, as converting a double beyond the range of int is
// undefined.
int SaturatingTurns(double turns) {
  constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
  constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
  if (turns >= kMax) return std::numeric_limits<int>::max();
  if (turns <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(turns));
}

}  // namespace

float TurnAngle::Modulo() const { return std::fmod(angle, 360.0f); }

TurnAngle TurnAngle::FromTotal(float total) {
  if (!std::isfinite(total)) {
    engine::Log::Error(
        engine::Str("A rotation was given a non-finite angle (", total, "); it is set to 0"));
    return {};
  }
  if (total > 360.0f) {
    float rest = std::fmod(total, 360.0f);
    // Repeated steps stop at 360, not at 0, for exact multiples.
    if (rest == 0.0f) rest = 360.0f;
    // 725 leaves 5 and counts (725 - 5) / 360 = 2 turns; 720 leaves 360 and counts 1.
    return {rest, SaturatingTurns((static_cast<double>(total) - rest) / 360.0)};
  }
  if (total < 0.0f) {
    float rest = std::fmod(total, 360.0f);
    // -30 becomes 330 with -1 turn; -360 becomes 0 with -1 turn.
    rest = rest < 0.0f ? rest + 360.0f : 0.0f;  // also turns -0 into 0
    return {rest, SaturatingTurns((static_cast<double>(total) - rest) / 360.0)};
  }
  return {total, 0};
}

void TurnAngle::Wrap() {
  if (!std::isfinite(angle)) {
    engine::Log::Error(
        engine::Str("A rotation reached a non-finite angle (", angle, "); it is set to 0"));
    angle = 0.0f;
    return;
  }
  if (angle <= 360.0f && angle >= 0.0f) return;
  TurnAngle split = FromTotal(angle);
  angle = split.angle;
  // Added in a wider type, so that the sum can pass the int range and be clamped instead of
  // overflowing.
  long long sum = static_cast<long long>(turns) + split.turns;
  if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
  turns = static_cast<int>(sum);
}

}  // namespace cindral
