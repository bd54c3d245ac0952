/*
 * Keeps a freely turning item with solution angles inside a range by answering the correction for
 * whichever limit applies. The setters only store a limit, so a new value acts at the next
 * correction.
 */
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSolution.h"

#include <cmath>

namespace cindral {

float PuzzleItemRotateBetweenPointsWithSolution::GetLimitCorrection() {
  // The lower limit goes first; the upper one is asked only when the lower gives no correction.
  float c = ClampToMinAngle(min_angle_);
  return c != 0.0f ? c : ClampToMaxAngle(max_angle_);
}

void PuzzleItemRotateBetweenPointsWithSolution::SetMinAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMinAngle");
    return;
  }
  min_angle_ = angle;
}

void PuzzleItemRotateBetweenPointsWithSolution::SetMaxAngle(float angle) {
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetMaxAngle");
    return;
  }
  max_angle_ = angle;
}

void PuzzleItemRotateBetweenPointsWithSolution::RegisterType(
    engine::TypeBuilder<PuzzleItemRotateBetweenPointsWithSolution>& t) {
  t.Base<PuzzleItemFreeRotateWithSolution>()
      .Description("Rotate between points, with a solution angle")
      .Field("MinAngle", &PuzzleItemRotateBetweenPointsWithSolution::min_angle_)
      .Field("MaxAngle", &PuzzleItemRotateBetweenPointsWithSolution::max_angle_);
}

}  // namespace cindral
