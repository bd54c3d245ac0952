#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {

// A free-rotate item held between a minimum and a maximum total angle: it bounces off a limit
// when it arrives fast, raises the four limit events once per arrival and departure, and is
// solved while it rests at the maximum (optionally at the minimum too).
class PuzzleItemFreeRotateBetweenPoints : public PuzzleItemFreeRotate {
 public:
  // "Hit Upper Limit", "Hit Lower Limit", "Left Upper Limit", "Left Lower Limit".
  engine::Event<engine::EventArgs> HitUpperLimit;
  engine::Event<engine::EventArgs> HitLowerLimit;
  engine::Event<engine::EventArgs> LeftUpperLimit;
  engine::Event<engine::EventArgs> LeftLowerLimit;

  void Update() override;
  float GetLimitCorrection() override;
  // Its two limits.
  std::vector<RestPose> RestPoses() override;
  // The bounce: at a limit in the direction of motion, a fast untouched item leaves it at
  // velocity x (1 - Bounciness) the other way, a slow or held one stops.
  float GetLimitResponse() override;
  virtual void CheckSolved();

  // Strictly within LimitTolerance.
  bool IsAtUpperLimit() const;
  bool IsAtLowerLimit() const;

  float MinAngle() const { return min_angle_; }
  void SetMinAngle(float angle);
  float MaxAngle() const { return max_angle_; }
  void SetMaxAngle(float angle);
  void SetLimitTolerance(float tolerance) { limit_tolerance_ = tolerance; }
  void SetBounciness(float bounciness) { bounciness_ = bounciness; }
  // The speed below which an item at a limit counts as resting there.
  float BounceSpeed() const { return bounce_speed_; }
  void SetBounceSpeed(float speed) { bounce_speed_ = speed; }
  void SetNoSolveWhileTouched(bool no_solve) { no_solve_while_touched_ = no_solve; }
  void SetSolveAtMinToo(bool solve) { solve_at_min_too_ = solve; }
  void SetCancelTouchesAtLimit(bool cancel) { cancel_touches_at_limit_ = cancel; }

  // The limit events; its item events are PuzzleItem's.
  static void DescribeSockets(engine::NodeAdapter<PuzzleItemFreeRotateBetweenPoints>& a) {
    a.Raises("Hit Upper Limit", &PuzzleItemFreeRotateBetweenPoints::HitUpperLimit)
        .Raises("Hit Lower Limit", &PuzzleItemFreeRotateBetweenPoints::HitLowerLimit)
        .Raises("Left Upper Limit", &PuzzleItemFreeRotateBetweenPoints::LeftUpperLimit)
        .Raises("Left Lower Limit", &PuzzleItemFreeRotateBetweenPoints::LeftLowerLimit)
        .InheritsEvents<PuzzleItem>();
  }
  static void RegisterType(engine::TypeBuilder<PuzzleItemFreeRotateBetweenPoints>& t);

 private:
  void RaiseHit(engine::Event<engine::EventArgs>& event);

  float min_angle_ = 0.0f;
  float max_angle_ = 90.0f;
  float limit_tolerance_ = 0.01f;
  float bounciness_ = 0.9f;
  float bounce_speed_ = 40.0f;
  bool no_solve_while_touched_ = false;
  bool solve_at_min_too_ = false;
  bool cancel_touches_at_limit_ = false;
  bool at_upper_ = false;
  bool at_lower_ = false;
};

}  // namespace cindral
