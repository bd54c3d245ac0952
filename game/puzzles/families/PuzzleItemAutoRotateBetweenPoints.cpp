/*
 * Adds a constant angular push to an item that turns between limits, its sign chosen each frame
 * from the total angle. The base update runs first, so the push is still on the velocity when the
 * frame ends.
 */
#include "game/puzzles/families/PuzzleItemAutoRotateBetweenPoints.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace cindral {

void PuzzleItemAutoRotateBetweenPoints::Update() {
  PuzzleItemRotateBetweenPoints::Update();
  float push = push_speed_ * engine::Time::DeltaTime();
  float total = TotalAngle();
  // Strictly greater: with the angle at 30, a lid at exactly 30 falls back.
  if (total > angle_to_push_to_max_) {
    Velocity() += push;
  } else if (SolveAtLowerLimit() && total < -angle_to_push_to_max_) {
    // The same push as the auto return below, so this case matters only when auto return is
    // disabled.
    Velocity() -= push;
  } else if (!disable_auto_return_) {
    Velocity() -= push;
  }
}

// A NaN or infinite speed is reported and the old one kept, since Update would carry it into the
// velocity.
void PuzzleItemAutoRotateBetweenPoints::SetPushSpeed(float speed) {
  if (!std::isfinite(speed)) {
    ReportNonFinite("SetPushSpeed");
    return;
  }
  push_speed_ = speed;
}

void PuzzleItemAutoRotateBetweenPoints::RegisterType(
    engine::TypeBuilder<PuzzleItemAutoRotateBetweenPoints>& t) {
  t.Base<PuzzleItemRotateBetweenPoints>()
      .Category("Cindral/Puzzle Items/Puzzle Item Auto Rotate bw Points")
      .Description(
          "Rotate between points, with auto rotate to max limit if released passed a certain "
          "angle")
      .Field("AngleToPushToMax", &PuzzleItemAutoRotateBetweenPoints::angle_to_push_to_max_)
      .Field("PushSpeed", &PuzzleItemAutoRotateBetweenPoints::push_speed_)
      .Field("DisableAutoReturn", &PuzzleItemAutoRotateBetweenPoints::disable_auto_return_);
}

}  // namespace cindral
