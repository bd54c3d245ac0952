/*
 * Finds the slider component on the step's target and calls its solve check once; a target without
 * that component makes the step fail.
 */
#include "game/platform/autoplay/AutoPlayItemHook.h"

#include "game/puzzles/families/PuzzleItemNotchedSlider.h"

namespace cindral {

bool AutoPlayItemHook::Execute(engine::GameObject* target) {
  auto* slider = TargetComponent<PuzzleItemNotchedSlider>(target, "PuzzleItemNotchedSlider");
  if (slider == nullptr) return false;
  slider->CheckSolved();
  return true;
}

void AutoPlayItemHook::RegisterType(engine::TypeBuilder<AutoPlayItemHook>& t) {
  t.Base<AutoPlayAction>();
}

}  // namespace cindral
