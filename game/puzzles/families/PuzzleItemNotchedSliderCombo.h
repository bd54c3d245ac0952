#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// One notched slider of a combo and the notch it must sit on.
struct NotchSolution {
  engine::Ref<PuzzleItemNotchedSlider> slider;
  int notch = 0;

  static void RegisterStruct(engine::StructBuilder<NotchSolution>& b);
};

// Solved when every listed notched slider has settled on its listed notch; tested whenever one
// of them settles. An empty list counts as solved.
class PuzzleItemNotchedSliderCombo : public PuzzleItem {
 public:
  void Start() override;
  void OnStateChanged(int state) override;

  void SetPuzzleSolutions(std::vector<NotchSolution> solutions) {
    puzzle_solutions_ = std::move(solutions);
  }
  void SetForwardStateToSliders(bool forward) { forward_state_to_sliders_ = forward; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemNotchedSliderCombo>& t);

 private:
  void OnNotchChanged(engine::Object* sender, const PuzzleItemNotchedSlider::NotchEventArgs& args);
  void Evaluate();

  std::vector<NotchSolution> puzzle_solutions_;
  bool forward_state_to_sliders_ = false;
};

}  // namespace cindral
