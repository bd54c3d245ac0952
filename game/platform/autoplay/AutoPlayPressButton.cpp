/*
 * Sends the target's button one call chosen by the mode; a target without a button fails the step,
 * while a mode outside the two still counts as run.
 */
#include "game/platform/autoplay/AutoPlayPressButton.h"

#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

bool AutoPlayPressButton::Execute(engine::GameObject* target) {
  auto* button = TargetComponent<PuzzleItemButton>(target, "PuzzleItemButton");
  if (button == nullptr) return false;
  if (mode_ == kPress)
    button->Press();
  else if (mode_ == kRelease)
    button->Release();
  return true;
}

void AutoPlayPressButton::RegisterType(engine::TypeBuilder<AutoPlayPressButton>& t) {
  t.Base<AutoPlayAction>().Field("mode", &AutoPlayPressButton::mode_);
}

}  // namespace cindral
