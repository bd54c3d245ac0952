/*
 * Holds a rotatable between two total angles and turns its arrivals and departures into events and
 * a solved state. The base class does the turning and this class supplies the limit correction and
 * the damping. After each base update the new angle is tested for solving first and then against
 * both limits, whose flags remember the last frame. The limits seen at Start are kept as a
 * reference, because only a limit still near that value counts as reached.
 */
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"

namespace cindral {

using engine::Mathf;

void PuzzleItemRotateBetweenPoints::Start() {
  PuzzleItemRotatable::Start();
  // A new item stands at angle 0; otherwise the flags may come from a restore.
  if (min_angle_ == 0.0f) at_lower_limit_ = true;
  // Setting the flag here keeps the first update from raising a hit event for an item that simply
  // begins at its limit.
  if (max_angle_ == 0.0f) at_upper_limit_ = true;
  initial_max_angle_ = max_angle_;
  initial_min_angle_ = min_angle_;
}

bool PuzzleItemRotateBetweenPoints::IsAtUpperLimit() const {
  // With a tolerance of 2 and a maximum moved from 90 to 60, an item resting at 60 passes the
  // first test but fails the second, as the limit is 30 from its start.
  return std::fabs(max_angle_ - TotalAngle()) < limit_tolerance_ &&
         std::fabs(max_angle_ - initial_max_angle_) <= limit_tolerance_;
}

bool PuzzleItemRotateBetweenPoints::IsAtLowerLimit() const {
  return std::fabs(min_angle_ - TotalAngle()) < limit_tolerance_ &&
         std::fabs(min_angle_ - initial_min_angle_) <= limit_tolerance_;
}

float PuzzleItemRotateBetweenPoints::GetNormalisedAngle(float angle) const {
  return Mathf::InverseLerp(min_angle_, max_angle_, angle);
}

float PuzzleItemRotateBetweenPoints::GetLimitCorrection() {
  // The maximum is tried only when the minimum asks for no correction, so at most one limit pushes
  // back at a time.
  float c = ClampToMinAngle(min_angle_);
  return c != 0.0f ? c : ClampToMaxAngle(max_angle_);
}

void PuzzleItemRotateBetweenPoints::ApplyFreeMotion() { ApplyDamping(damping_); }

void PuzzleItemRotateBetweenPoints::Update() {
  // The base moves the item first, so everything below judges this frame's angle.
  PuzzleItemRotatable::Update();
  // Runs before the events, so their handlers already see the new solved state.
  if (solve_at_limit_) CheckSolved();
  bool upper = IsAtUpperLimit();
  bool lower = IsAtLowerLimit();
  // Compared with the flag of the last frame, so staying at the limit raises nothing more.
  if (upper != at_upper_limit_) {
    if (upper) {
      HitUpperLimit.Invoke(this);
      if (cancel_touches_on_limit_hit_) CancelTouches();
    } else {
      LeftUpperLimit.Invoke(this);
    }
    at_upper_limit_ = upper;
  }
  if (lower != at_lower_limit_) {
    if (lower) {
      HitLowerLimit.Invoke(this);
      if (cancel_touches_on_limit_hit_) CancelTouches();
    } else {
      LeftLowerLimit.Invoke(this);
    }
    at_lower_limit_ = lower;
  }
}

void PuzzleItemRotateBetweenPoints::CheckSolved() {
  // A limit moved away from its start value stops the item but never solves it.
  float total = TotalAngle();
  bool upper = MathUtil::ApproxEqual(total, max_angle_, limit_tolerance_) &&
               std::fabs(max_angle_ - initial_max_angle_) <= limit_tolerance_;
  bool lower = solve_at_lower_limit_ &&
               MathUtil::ApproxEqual(total, min_angle_, limit_tolerance_) &&
               std::fabs(min_angle_ - initial_min_angle_) <= limit_tolerance_;
  bool at = upper || lower;
  if (at) {
    // Still held: neither solved nor unsolved, and the test is repeated in the next update until
    // the finger lifts.
    if (solve_only_when_released_ && IsTouched()) return;
    ItemSolved();
    // Once per arrival: the finger that brought it here is let go of, a later one may turn it
    // back.
    if (cancel_touches_on_solve_ && !solve_touches_cancelled_) CancelTouches();
    solve_touches_cancelled_ = true;
    return;
  }
  // Leaving the limit arms the cancelling again for the next arrival.
  solve_touches_cancelled_ = false;
  if (unsolve_when_leaving_ && IsSolved()) Unsolve();
}

void PuzzleItemRotateBetweenPoints::SetMinAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMinAngle");
    return;
  }
  // A repeated call with the same value leaves the item and its flags alone.
  if (angle == min_angle_) return;
  min_angle_ = angle;
  ReapplyLimits();
}

void PuzzleItemRotateBetweenPoints::SetMaxAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMaxAngle");
    return;
  }
  if (angle == max_angle_) return;
  max_angle_ = angle;
  ReapplyLimits();
}

void PuzzleItemRotateBetweenPoints::ReapplyLimits() {
  // Clamped directly: a correction velocity would be divided by the frame time, which is 0
  // outside a running frame.
  float total = TotalAngle();
  // If the maximum drops from 90 to 60 while the item stands at 80, it is placed at 60 at once.
  if (total < min_angle_) {
    SetAngle(min_angle_);
  } else if (total > max_angle_) {
    SetAngle(max_angle_);
  }
  // The flags are refreshed without raising events, so the next update does not take a moved limit
  // for a movement of the item.
  at_upper_limit_ = IsAtUpperLimit();
  at_lower_limit_ = IsAtLowerLimit();
}

std::vector<PuzzleItem::RestPose> PuzzleItemRotateBetweenPoints::RestPoses() {
  return TurnedPoses({min_angle_, max_angle_});
}

void PuzzleItemRotateBetweenPoints::RegisterType(
    engine::TypeBuilder<PuzzleItemRotateBetweenPoints>& t) {
  // The two limits are saved as well as serialized, because they can change during play.
  t.Base<PuzzleItemRotatable>()
      .Description(
          "Rotate between MinAngle and MaxAngle. Fires uScript events on hitting and leaving "
          "limits.")
      .Field("MinAngle", &PuzzleItemRotateBetweenPoints::min_angle_,
             engine::kSerialized | engine::kSaved)
      .Field("MaxAngle", &PuzzleItemRotateBetweenPoints::max_angle_,
             engine::kSerialized | engine::kSaved)
      .SaveField("AtUpperLimit", &PuzzleItemRotateBetweenPoints::at_upper_limit_)
      .SaveField("AtLowerLimit", &PuzzleItemRotateBetweenPoints::at_lower_limit_)
      .SaveField("InitialMaxAngle", &PuzzleItemRotateBetweenPoints::initial_max_angle_)
      .SaveField("InitialMinAngle", &PuzzleItemRotateBetweenPoints::initial_min_angle_)
      .Field("LimitTolerance", &PuzzleItemRotateBetweenPoints::limit_tolerance_)
      .Field("Damping", &PuzzleItemRotateBetweenPoints::damping_)
      .Field("CancelTouchesOnSolve", &PuzzleItemRotateBetweenPoints::cancel_touches_on_solve_)
      .Field("SolveOnlyWhenReleased", &PuzzleItemRotateBetweenPoints::solve_only_when_released_)
      .Field("SolveAtLimit", &PuzzleItemRotateBetweenPoints::solve_at_limit_)
      .Field("UnsolveWhenLeaving", &PuzzleItemRotateBetweenPoints::unsolve_when_leaving_)
      .Field("SolveAtLowerLimit", &PuzzleItemRotateBetweenPoints::solve_at_lower_limit_)
      .Field("CancelTouchesOnLimitHit",
             &PuzzleItemRotateBetweenPoints::cancel_touches_on_limit_hit_);
}

}  // namespace cindral
