/*
 * Holds a freely turning item between two total angles and reports what happens there. The
 * correction and response methods give the base class the angle and velocity changes needed at a
 * limit. After the base update, Update settles the solved state and then compares each limit with
 * its stored flag to raise hit and left events.
 */
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"

#include <cmath>

#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"

namespace cindral {

float PuzzleItemFreeRotateBetweenPoints::GetLimitCorrection() {
  // The maximum is consulted when the minimum needs no correction.
  float c = ClampToMinAngle(min_angle_);
  return c != 0.0f ? c : ClampToMaxAngle(max_angle_);
}

float PuzzleItemFreeRotateBetweenPoints::GetLimitResponse() {
  float v = Velocity();
  float total = TotalAngle();
  bool at_limit = (v > 0.0f && MathUtil::ApproxEqualDefault(total, max_angle_)) ||
                  (v <= 0.0f && MathUtil::ApproxEqualDefault(total, min_angle_));
  if (!at_limit) return 0.0f;
  // The result is a change of velocity, not the new velocity. At 100 with bounciness 0.9 it is
  // -110, which leaves -10; the plain -v below leaves 0.
  if (std::fabs(v) > bounce_speed_ && !IsTouched()) return -v * (2.0f - bounciness_);
  return -v;
}

bool PuzzleItemFreeRotateBetweenPoints::IsAtUpperLimit() const {
  return std::fabs(max_angle_ - TotalAngle()) < limit_tolerance_;
}

bool PuzzleItemFreeRotateBetweenPoints::IsAtLowerLimit() const {
  return std::fabs(min_angle_ - TotalAngle()) < limit_tolerance_;
}

void PuzzleItemFreeRotateBetweenPoints::Update() {
  PuzzleItemRotatable::Update();
  CheckSolved();
  bool upper = IsAtUpperLimit();
  bool lower = IsAtLowerLimit();
  // Events fire on a change of the flag, not on each frame at the limit. Both flags start false,
  // so an item that begins on a limit raises its hit in the first Update.
  if (upper != at_upper_) {
    if (upper) {
      RaiseHit(HitUpperLimit);
    } else {
      LeftUpperLimit.Invoke(this);
    }
    at_upper_ = upper;
  }
  if (lower != at_lower_) {
    if (lower) {
      RaiseHit(HitLowerLimit);
    } else {
      LeftLowerLimit.Invoke(this);
    }
    at_lower_ = lower;
  }
}

void PuzzleItemFreeRotateBetweenPoints::RaiseHit(engine::Event<engine::EventArgs>& event) {
  // Cancelling needs someone listening for the hit: a silent limit keeps the finger.
  bool heard = event.HasHandlers();
  event.Invoke(this);
  if (!heard || !cancel_touches_at_limit_) return;
  CancelTouches();
}

void PuzzleItemFreeRotateBetweenPoints::CheckSolved() {
  if (GetState() != kActive) return;
  float total = TotalAngle();
  bool at = MathUtil::ApproxEqual(total, max_angle_, limit_tolerance_);
  if (!at && solve_at_min_too_) at = MathUtil::ApproxEqual(total, min_angle_, limit_tolerance_);
  if (at && std::fabs(Velocity()) < bounce_speed_) {
    // Returns without reaching Unsolve, so a held item at its limit keeps the state it has.
    if (no_solve_while_touched_ && IsTouched()) return;
    ItemSolved();
    return;
  }
  // Reached away from the accepted limits, and also at one when the speed is not below
  // bounce_speed_.
  if (!DisableOnSolve()) Unsolve();
}

void PuzzleItemFreeRotateBetweenPoints::SetMinAngle(float angle) {
  // A NaN or infinite limit would spoil the comparisons with the total angle, so the old limit is
  // kept.
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMinAngle");
    return;
  }
  min_angle_ = angle;
}

void PuzzleItemFreeRotateBetweenPoints::SetMaxAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMaxAngle");
    return;
  }
  max_angle_ = angle;
}

// Both limits are given, whether or not the minimum also solves.
std::vector<PuzzleItem::RestPose> PuzzleItemFreeRotateBetweenPoints::RestPoses() {
  return TurnedPoses({min_angle_, max_angle_});
}

void PuzzleItemFreeRotateBetweenPoints::RegisterType(
    engine::TypeBuilder<PuzzleItemFreeRotateBetweenPoints>& t) {
  t.Base<PuzzleItemFreeRotate>()
      .Description("Spin freely with damping and limits. Optional gravity")
      .Field("MinAngle", &PuzzleItemFreeRotateBetweenPoints::min_angle_)
      .Field("MaxAngle", &PuzzleItemFreeRotateBetweenPoints::max_angle_)
      .Field("LimitTolerance", &PuzzleItemFreeRotateBetweenPoints::limit_tolerance_)
      .Field("Bounciness", &PuzzleItemFreeRotateBetweenPoints::bounciness_)
      .Field("BounceSpeed", &PuzzleItemFreeRotateBetweenPoints::bounce_speed_)
      .Field("NoSolveWhileTouched", &PuzzleItemFreeRotateBetweenPoints::no_solve_while_touched_)
      .Field("SolveAtMinToo", &PuzzleItemFreeRotateBetweenPoints::solve_at_min_too_)
      .Field("CancelTouchesAtLimit", &PuzzleItemFreeRotateBetweenPoints::cancel_touches_at_limit_);
}

}  // namespace cindral
