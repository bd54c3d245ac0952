/*
 * Builds a gesture in which one finger runs round a circle, and hands it to the base class's Play.
 * Execute first checks the target and the field ranges and finds the target's screen point. Moves
 * then settles how many moves the spin takes, and Circle lays out the whole gesture in advance,
 * one entry a frame. Neither Moves nor Circle keeps any state, so both can be called without an
 * action.
 */
#include "game/platform/autoplay/AutoPlaySpinObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::InputEvent;
using engine::Vector2;

AutoPlayGesture AutoPlaySpinObject::Circle(Vector2 centre, float radius, float turns, int frames,
                                           bool clockwise, float start_angle) {
  AutoPlayGesture g;
  g.name = "spin";
  // At least one step, since `steps` divides below: -1 frames still give a down, a move, a still
  // frame and an up.
  int steps = std::clamp(frames, 1, kMaxMoves);
  float sweep = 2.0f * std::numbers::pi_v<float> * turns * (clockwise ? -1.0f : 1.0f);
  auto at = [&](float t) {
    float a = start_angle + sweep * t;
    return centre + Vector2(std::cos(a) * radius, std::sin(a) * radius);
  };
  const int finger = AutoPlayTouches::kFirstFinger;
  g.frames.push_back({InputEvent::TouchDown(finger, at(0.0f))});
  for (int i = 1; i <= steps; ++i)
    g.frames.push_back(
        {InputEvent::TouchMove(finger, at(static_cast<float>(i) / static_cast<float>(steps)))});
  g.frames.emplace_back();
  g.frames.push_back({InputEvent::TouchUp(finger, at(1.0f))});
  return g;
}

int AutoPlaySpinObject::Moves(float seconds, float frame_time, int frames) {
  // The negated comparisons also send NaN to `frames`, as a plain `<= 0` test would not.
  if (!(seconds > 0.0f) || !(frame_time > 0.0f) || !std::isfinite(seconds / frame_time))
    return frames;
  // Capped: a mistyped duration makes a long spin, not an overflow.
  const double moves = std::round(static_cast<double>(seconds) / frame_time);
  // Clamped while still a double, because casting an out-of-range double to int is undefined.
  // 0.001 s at 60 frames a second rounds to 0 and is raised to 1.
  return static_cast<int>(std::clamp(moves, 1.0, static_cast<double>(kMaxMoves)));
}

bool AutoPlaySpinObject::Execute(engine::GameObject* target) {
  if (Required(target) == nullptr || !FieldsInRange()) return false;
  std::optional<Vector2> centre = PointOf(target);
  const int moves = Moves(seconds_, engine::Time::DeltaTime(), frames_);
  return centre && Play(Circle(*centre, radius_, turns_, moves, clockwise_), target->Name());
}

void AutoPlaySpinObject::RegisterType(engine::TypeBuilder<AutoPlaySpinObject>& t) {
  t.Base<AutoPlayTouchAction>()
      .Field("radius", &AutoPlaySpinObject::radius_)
      .Range(kMinRadius, kMaxRadius)
      .Field("turns", &AutoPlaySpinObject::turns_)
      .Range(kMinTurns, kMaxTurns)
      .Field("frames", &AutoPlaySpinObject::frames_)
      .Range(1, AutoPlayTouches::kMaxFrames)
      .Field("seconds", &AutoPlaySpinObject::seconds_)
      .Range(0, kMaxSeconds)
      .Field("clockwise", &AutoPlaySpinObject::clockwise_);
}

}  // namespace cindral
