#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// A rotatable confined between MinAngle and MaxAngle (total angles, so a range may exceed a
// turn): levers, lids and knobs that stop at their ends. It raises the four limit events once
// per arrival and departure and is solved at the upper limit (optionally the lower one too).
// A limit moved more than LimitTolerance from its start value still stops the item but no
// longer counts as reached. Graphs open and close the range with SetMinAngle / SetMaxAngle.
class PuzzleItemRotateBetweenPoints : public PuzzleItemRotatable {
 public:
  // "Hit Upper Limit", "Hit Lower Limit", "Left Upper Limit", "Left Lower Limit".
  engine::Event<engine::EventArgs> HitUpperLimit;
  engine::Event<engine::EventArgs> HitLowerLimit;
  engine::Event<engine::EventArgs> LeftUpperLimit;
  engine::Event<engine::EventArgs> LeftLowerLimit;

  void Start() override;
  void Update() override;
  float GetLimitCorrection() override;
  // Its two limits.
  std::vector<RestPose> RestPoses() override;
  void ApplyFreeMotion() override;
  // The solve test, run in every update with SolveAtLimit.
  virtual void CheckSolved();

  float MinAngle() const { return min_angle_; }
  float MaxAngle() const { return max_angle_; }
  float Range() const { return max_angle_ - min_angle_; }
  // When the value differs: stored, and the angle pulled inside the new range at once.
  void SetMinAngle(float angle);
  void SetMaxAngle(float angle);
  bool IsAtUpperLimit() const;
  bool IsAtLowerLimit() const;
  float NormalisedAngle() const { return GetNormalisedAngle(TotalAngle()); }
  float GetNormalisedAngle(float angle) const;
  float InitialMaxAngle() const { return initial_max_angle_; }
  float InitialMinAngle() const { return initial_min_angle_; }
  bool AtUpperLimit() const { return at_upper_limit_; }
  bool AtLowerLimit() const { return at_lower_limit_; }

  void SetLimitTolerance(float tolerance) { limit_tolerance_ = tolerance; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetCancelTouchesOnSolve(bool cancel) { cancel_touches_on_solve_ = cancel; }
  void SetSolveOnlyWhenReleased(bool only) { solve_only_when_released_ = only; }
  void SetSolveAtLimit(bool solve) { solve_at_limit_ = solve; }
  bool SolveAtLimit() const { return solve_at_limit_; }
  void SetUnsolveWhenLeaving(bool unsolve) { unsolve_when_leaving_ = unsolve; }
  bool SolveAtLowerLimit() const { return solve_at_lower_limit_; }
  void SetSolveAtLowerLimit(bool solve) { solve_at_lower_limit_ = solve; }
  void SetCancelTouchesOnLimitHit(bool cancel) { cancel_touches_on_limit_hit_ = cancel; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemRotateBetweenPoints>& a) {
    a.Raises("Hit Upper Limit", &PuzzleItemRotateBetweenPoints::HitUpperLimit)
        .Raises("Hit Lower Limit", &PuzzleItemRotateBetweenPoints::HitLowerLimit)
        .Raises("Left Upper Limit", &PuzzleItemRotateBetweenPoints::LeftUpperLimit)
        .Raises("Left Lower Limit", &PuzzleItemRotateBetweenPoints::LeftLowerLimit)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateBetweenPoints>& t);

 private:
  void ReapplyLimits();

  float min_angle_ = 0.0f;
  float max_angle_ = 90.0f;
  bool at_upper_limit_ = false;
  bool at_lower_limit_ = false;
  float initial_max_angle_ = 0.0f;
  float initial_min_angle_ = 0.0f;
  float limit_tolerance_ = 2.0f;
  float damping_ = 0.99f;
  bool cancel_touches_on_solve_ = true;
  bool solve_only_when_released_ = false;
  bool solve_at_limit_ = true;
  bool unsolve_when_leaving_ = false;
  bool solve_at_lower_limit_ = false;
  bool cancel_touches_on_limit_hit_ = false;
  // The touches were cancelled on this stay at the solving limit.
  bool solve_touches_cancelled_ = false;
};

}  // namespace cindral
