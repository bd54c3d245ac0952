#pragma once

#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"

namespace cindral {

// The free-rotate item with solution angles, confined between MinAngle and MaxAngle.
class PuzzleItemRotateBetweenPointsWithSolution : public PuzzleItemFreeRotateWithSolution {
 public:
  float GetLimitCorrection() override;

  float MinAngle() const { return min_angle_; }
  void SetMinAngle(float angle);
  float MaxAngle() const { return max_angle_; }
  void SetMaxAngle(float angle);

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateBetweenPointsWithSolution>& t);

 private:
  float min_angle_ = 0.0f;
  float max_angle_ = 90.0f;
};

}  // namespace cindral
