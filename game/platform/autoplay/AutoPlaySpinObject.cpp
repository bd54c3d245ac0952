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
  int steps = std::max(frames, 1);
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
  if (!(seconds > 0.0f) || !(frame_time > 0.0f) || !std::isfinite(seconds / frame_time))
    return frames;
  // Capped: a mistyped duration makes a long spin, not an overflow.
  const double moves = std::round(static_cast<double>(seconds) / frame_time);
  return static_cast<int>(std::clamp(moves, 1.0, static_cast<double>(kMaxMoves)));
}

bool AutoPlaySpinObject::Execute(engine::GameObject* target) {
  if (Required(target) == nullptr) return false;
  if (!(radius_ > 0.0f) || !(turns_ > 0.0f))
    return Fail(engine::Str("a spin needs a radius and turns above 0, not ", radius_, " and ",
                            turns_));
  std::optional<Vector2> centre = PointOf(target);
  const int moves = Moves(seconds_, engine::Time::DeltaTime(), frames_);
  return centre && Play(Circle(*centre, radius_, turns_, moves, clockwise_), target->Name());
}

void AutoPlaySpinObject::RegisterType(engine::TypeBuilder<AutoPlaySpinObject>& t) {
  t.Base<AutoPlayTouchAction>()
      .Field("radius", &AutoPlaySpinObject::radius_)
      .Field("turns", &AutoPlaySpinObject::turns_)
      .Field("frames", &AutoPlaySpinObject::frames_)
      .Field("seconds", &AutoPlaySpinObject::seconds_)
      .Field("clockwise", &AutoPlaySpinObject::clockwise_);
}

}  // namespace cindral
