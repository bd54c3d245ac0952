/*
 * Listens to the notch events of the listed sliders and, on each one, compares their current
 * notches with the wanted ones to solve or unsolve this item. No partial progress is stored, so
 * the sliders may be set in any order. State changes of the combo can also be passed on to the
 * sliders.
 */
#include "game/puzzles/families/PuzzleItemNotchedSliderCombo.h"

#include "engine/base/Log.h"

namespace cindral {

void NotchSolution::RegisterStruct(engine::StructBuilder<NotchSolution>& b) {
  b.Field("Slider", &NotchSolution::slider).Field("Notch", &NotchSolution::notch);
}

void PuzzleItemNotchedSliderCombo::Start() {
  PuzzleItem::Start();
  for (const NotchSolution& entry : puzzle_solutions_) {
    PuzzleItemNotchedSlider* slider = entry.slider.Get();
    if (slider == nullptr) {
      engine::Log::Error("A notched slider combo lists a slider that is missing", this);
      // The remaining sliders are still hooked; Evaluate treats the missing one as a mismatch.
      continue;
    }
    // Hooking happens just here, so the list has to be filled before Start.
    slider->NotchChanged.Add(this, &PuzzleItemNotchedSliderCombo::OnNotchChanged);
  }
}

void PuzzleItemNotchedSliderCombo::OnNotchChanged(engine::Object*,
                                                  const PuzzleItemNotchedSlider::NotchEventArgs&) {
  Evaluate();
}

void PuzzleItemNotchedSliderCombo::Evaluate() {
  for (const NotchSolution& entry : puzzle_solutions_) {
    PuzzleItemNotchedSlider* slider = entry.slider.Get();
    // A missing slider can never sit on its notch.
    if (slider == nullptr || slider->CurrentNotch() != entry.notch) {
      // The first mismatch decides: with notches 2 and 1 wanted and 2 and 3 set, the second entry
      // unsolves the combo.
      Unsolve();
      return;
    }
  }
  ItemSolved();
}

void PuzzleItemNotchedSliderCombo::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  if (!forward_state_to_sliders_) return;
  for (const NotchSolution& entry : puzzle_solutions_) {
    if (PuzzleItemNotchedSlider* slider = entry.slider.Get()) slider->SetState(state);
  }
}

void PuzzleItemNotchedSliderCombo::RegisterType(
    engine::TypeBuilder<PuzzleItemNotchedSliderCombo>& t) {
  t.Base<PuzzleItem>()
      .Description(
          "This puzzle is solved when a number of PuzzleItemNotchedSlider are all set to the "
          "correct notch.  These solutions are defined in the PuzzleSolutions property.")
      .Field("PuzzleSolutions", &PuzzleItemNotchedSliderCombo::puzzle_solutions_)
      .Field("ForwardStateToSliders", &PuzzleItemNotchedSliderCombo::forward_state_to_sliders_);
}

}  // namespace cindral
