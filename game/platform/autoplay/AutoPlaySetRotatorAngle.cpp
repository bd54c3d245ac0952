/*
 * Poses the target's rotator at one of two fixed angles and then disables it.
 */
#include "game/platform/autoplay/AutoPlaySetRotatorAngle.h"

#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

namespace cindral {

bool AutoPlaySetRotatorAngle::Execute(engine::GameObject* target) {
  auto* rotator =
      TargetComponent<PuzzleItemRotateBetweenPoints>(target, "PuzzleItemRotateBetweenPoints");
  if (rotator == nullptr) return false;
  // Every mode other than 0 gives angle 0.
  rotator->SetAngle(mode_ == 0 ? rotator->MinAngle() : 0.0f);
  // Nothing here enables the rotator again, so a later step must do that if it is to turn.
  rotator->SetEnabled(false);
  return true;
}

void AutoPlaySetRotatorAngle::RegisterType(engine::TypeBuilder<AutoPlaySetRotatorAngle>& t) {
  t.Base<AutoPlayAction>().Field("mode", &AutoPlaySetRotatorAngle::mode_);
}

}  // namespace cindral
