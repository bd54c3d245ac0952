/*
 * Makes a rotation one-way by using the current total angle as the lower limit and the maximum as
 * the upper one. Each update then compares the angle with the maximum, raises the arrival event
 * and solves the item.
 */
#include "game/puzzles/families/PuzzleItemOneWayRotate.h"

#include <cmath>

#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"

namespace cindral {

float PuzzleItemOneWayRotate::GetLimitCorrection() {
  float c = ClampToMinAngle(TotalAngle());
  // Zero means the lower limit is kept; the maximum is tested only then.
  return c != 0.0f ? c : ClampToMaxAngle(max_angle_);
}

float PuzzleItemOneWayRotate::GetLimitResponse() {
  float v = Velocity();
  // Backward motion is met with its exact opposite: -30 gives 30.
  if (v <= 0.0f) return -v;
  return MathUtil::ApproxEqualDefault(TotalAngle(), max_angle_) ? -v : 0.0f;
}

void PuzzleItemOneWayRotate::Update() {
  PuzzleItemRotatable::Update();
  bool at = std::fabs(max_angle_ - TotalAngle()) < limit_tolerance_;
  if (at != at_limit_) {
    if (at && HitUpperLimit.HasHandlers()) {
      HitUpperLimit.Invoke(this);
      if (cancel_touches_at_limit_) {
        CancelTouches();
      }
    }
    at_limit_ = at;
  }
  // Tested on every update, not just on arrival, because the finger may lift later.
  if (at && !(solve_only_when_released_ && IsTouched())) ItemSolved();
}

void PuzzleItemOneWayRotate::SetMaxAngle(float angle) {
  // With NaN or infinity the distance test in Update would never succeed.
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMaxAngle");
    return;
  }
  max_angle_ = angle;
}

void PuzzleItemOneWayRotate::RegisterType(engine::TypeBuilder<PuzzleItemOneWayRotate>& t) {
  t.Base<PuzzleItemFreeRotate>()
      .Description("Only rotate in one direction up to a certain angle")
      .Field("MaxAngle", &PuzzleItemOneWayRotate::max_angle_)
      .Field("LimitTolerance", &PuzzleItemOneWayRotate::limit_tolerance_)
      .Field("SolveOnlyWhenReleased", &PuzzleItemOneWayRotate::solve_only_when_released_)
      .Field("CancelTouchesAtLimit", &PuzzleItemOneWayRotate::cancel_touches_at_limit_);
}

}  // namespace cindral
