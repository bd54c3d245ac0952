/*
 * Replaces the base slider's single solution notch with a list, checked at the end of each base
 * Update; a slider held on a listed notch in release-only mode is neither solved nor unsolved.
 */
#include "game/puzzles/families/PuzzleItemMultiNotchedSlider.h"

namespace cindral {

void PuzzleItemMultiNotchedSlider::CheckSolved() {
  bool matched = false;
  for (int notch : solved_notches_) {
    if (!IsOnNotch(notch)) continue;
    matched = true;
    if (!SolveOnlyWhenReleased() || !IsTouched()) SolveActions();
  }
  if (!matched) UnsolveRule();
}

void PuzzleItemMultiNotchedSlider::RegisterType(
    engine::TypeBuilder<PuzzleItemMultiNotchedSlider>& t) {
  t.Base<PuzzleItemNotchedSlider>()
      .Description("A notched slider with multiple solution notches - use 'Solved Notches'")
      .Field("SolvedNotches", &PuzzleItemMultiNotchedSlider::solved_notches_);
}

}  // namespace cindral
