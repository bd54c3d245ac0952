#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {

// A free-rotate item that only turns forward, up to a maximum total angle; reaching it raises
// "Hit Upper Limit" and solves the item, which then never unsolves itself.
class PuzzleItemOneWayRotate : public PuzzleItemFreeRotate {
 public:
  // "Hit Upper Limit", once per arrival.
  engine::Event<engine::EventArgs> HitUpperLimit;

  void Update() override;
  // Never below the current total angle, never above MaxAngle.
  float GetLimitCorrection() override;
  // Stops dead when moving backward or pressing on at the maximum; no bounce.
  float GetLimitResponse() override;

  float MaxAngle() const { return max_angle_; }
  void SetMaxAngle(float angle);
  void SetLimitTolerance(float tolerance) { limit_tolerance_ = tolerance; }
  void SetSolveOnlyWhenReleased(bool only) { solve_only_when_released_ = only; }
  void SetCancelTouchesAtLimit(bool cancel) { cancel_touches_at_limit_ = cancel; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemOneWayRotate>& a) {
    a.Raises("Hit Upper Limit", &PuzzleItemOneWayRotate::HitUpperLimit)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemOneWayRotate>& t);

 private:
  float max_angle_ = 360.0f;
  float limit_tolerance_ = 0.01f;
  bool solve_only_when_released_ = false;
  bool cancel_touches_at_limit_ = false;
  bool at_limit_ = false;
};

}  // namespace cindral
