/*
 * Solves a freely spinning item at its target angles. In each frame Update lets the rotatable base
 * turn the item, then either drives it back to zero, unsolves it, or tests the targets. The target
 * test also writes the velocity that pulls the item in, which acts in the next turn, and CanStop
 * keeps the item awake while that pull still has some way to go.
 */
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;

void PuzzleItemFreeRotateWithSolution::Start() {
  PuzzleItemFreeRotate::Start();
  // A restore that came first has placed the item already.
  if (IsRestored()) return;
  // After the initial pose was taken, so that the start angle reads as the angle.
  GetTransform()->RotateAround(GetPivot(), GetWorldAxis(), start_angle_);
  // The turn above changed only the transform, so the angle is recorded here to match it.
  SetRawAngle(start_angle_);
}

void PuzzleItemFreeRotateWithSolution::SetWorldAngle(float x) {
  if (!std::isfinite(x)) {
    ReportNonFinite("SetWorldAngle");
    return;
  }
  GetTransform()->SetRotation(engine::Quaternion::Euler(Axis() * x));
  SetRawAngle(x);
}

float PuzzleItemFreeRotateWithSolution::PeriodicAngle() const {
  // A scale of 0 or less, such as the default, leaves the raw angle; with a scale of 2 a total of
  // 200 gives 400, wrapped to 40.
  if (angle_scale_ > 0.0f) return MathUtil::WrapAngle360(TotalAngle() * angle_scale_);
  return RawAngle();
}

bool PuzzleItemFreeRotateWithSolution::TestTarget(float b) {
  float total = TotalAngle();
  float a = PeriodicAngle();
  // Periodic mode measures the short way round: from 350 a target of 0 is 10 ahead. Otherwise
  // whole turns count and the gap is -350.
  float gap = periodic_solve_ ? Mathf::DeltaAngle(a, b) : b - total;
  float c = std::fabs(gap);
  if (!(c < snap_distance_)) return false;
  float& v = Velocity();
  if (snap_speed_ > 0.0f) {
    float s = gap * snap_speed_ * engine::Time::DeltaTime();
    // With a gap of 6, a snap speed of 300 and a frame of 0.02 s, s is 36. Keeping momentum, a
    // velocity of 0 rises only by a quarter of that, to 9.
    v = keep_momentum_ ? Mathf::MoveTowards(v, s, std::fabs(s * 0.25f)) : s;
    if (!(c < solve_distance_) || !(std::fabs(v) < 1.0f)) return false;
  }
  if (!periodic_solve_) return true;
  float turns = static_cast<float>(Turns());
  float period = static_cast<float>(period_);
  float q = Mathf::Round(turns / period) * period;
  float s = Turns() < 0 ? -1.0f : 1.0f;
  float base = q + static_cast<float>(start_period_) * s;
  // The neighbours are needed next to a turn boundary: with a period of 2, a total of 719.8 is
  // still in turn 1 but belongs to the target at turn 2.
  for (float k : {base - period, base, base + period}) {
    if (MathUtil::ApproxEqual(total, b + k * 360.0f, solve_distance_)) return true;
  }
  return false;
}

void PuzzleItemFreeRotateWithSolution::Update() {
  PuzzleItemRotatable::Update();
  if (return_to_zero_) {
    if (MathUtil::ApproxEqualDefault(RawAngle(), 0.0f)) {
      return_to_zero_ = false;
    } else {
      Velocity() = Mathf::DeltaAngle(RawAngle(), 0.0f) * snap_speed_ * engine::Time::DeltaTime();
    }
  } else if (!solvable_ || (unsolve_while_touched_ && IsTouched())) {
    solved_target_index_ = -1;
    Unsolve();
  } else {
    bool solved = false;
    // The loop goes on after a match, so of several targets reached the last index is the one
    // kept.
    for (size_t i = 0; i < target_angles_.size(); ++i) {
      if (!TestTarget(target_angles_[i])) continue;
      solved_target_index_ = static_cast<int>(i);
      ItemSolved();
      solved = true;
    }
    if (!solved) {
      solved_target_index_ = -1;
      Unsolve();
    }
  }
  if (!IsMoving() && IsSolved()) SolvedAndStoppedMoving.Invoke(this);
}

bool PuzzleItemFreeRotateWithSolution::CanStop() const {
  if (snap_speed_ > 0.0f) {
    float a = PeriodicAngle();
    for (float b : target_angles_) {
      float c = std::fabs(Mathf::DeltaAngle(b, a));
      if (solve_distance_ < c && c < snap_distance_) return false;
    }
  }
  return PuzzleItemFreeRotate::CanStop();
}

std::vector<PuzzleItem::RestPose> PuzzleItemFreeRotateWithSolution::RestPoses() {
  return TurnedPoses(target_angles_);
}

void PuzzleItemFreeRotateWithSolution::RegisterType(
    engine::TypeBuilder<PuzzleItemFreeRotateWithSolution>& t) {
  t.Base<PuzzleItemFreeRotate>()
      .Description(
          "Spin freely with damping, with a solution angle (not a limit). Optional gravity")
      .Field("TargetAngles", &PuzzleItemFreeRotateWithSolution::target_angles_)
      .Field("SnapDistance", &PuzzleItemFreeRotateWithSolution::snap_distance_)
      .Field("SolveDistance", &PuzzleItemFreeRotateWithSolution::solve_distance_)
      .Field("UnsolveWhileTouched", &PuzzleItemFreeRotateWithSolution::unsolve_while_touched_)
      .Field("SnapSpeed", &PuzzleItemFreeRotateWithSolution::snap_speed_)
      .Field("AngleScale", &PuzzleItemFreeRotateWithSolution::angle_scale_)
      .Field("StartAngle", &PuzzleItemFreeRotateWithSolution::start_angle_)
      .Field("KeepMomentum", &PuzzleItemFreeRotateWithSolution::keep_momentum_)
      .Field("Solvable", &PuzzleItemFreeRotateWithSolution::solvable_)
      .Field("PeriodicSolve", &PuzzleItemFreeRotateWithSolution::periodic_solve_)
      .Field("Period", &PuzzleItemFreeRotateWithSolution::period_)
      .Field("StartPeriod", &PuzzleItemFreeRotateWithSolution::start_period_);
}

}  // namespace cindral
