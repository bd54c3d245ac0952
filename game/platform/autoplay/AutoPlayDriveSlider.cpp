/*
 * Finds the slider on the target, readies it and starts its automatic move; without a slider the
 * action fails and changes nothing.
 */
#include "game/platform/autoplay/AutoPlayDriveSlider.h"

#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {

bool AutoPlayDriveSlider::Execute(engine::GameObject* target) {
  auto* slider = TargetComponent<PuzzleItemSlider>(target, "PuzzleItemSlider");
  if (slider == nullptr) return false;
  // Enabling, speed and limit mode come first, so the move starts with them set.
  slider->SetEnabled(true);
  slider->SetMaxSpeed(kSnappingSpeed);
  slider->SetAlwaysMoveToLimit(true);
  slider->AutoMoveCancellingTouches(fraction_);
  return true;
}

void AutoPlayDriveSlider::RegisterType(engine::TypeBuilder<AutoPlayDriveSlider>& t) {
  t.Base<AutoPlayAction>().Field("fraction", &AutoPlayDriveSlider::fraction_);
}

}  // namespace cindral
