#pragma once

#include <vector>

#include "game/puzzles/families/PuzzleItemNotchedSlider.h"

namespace cindral {

// A notched slider with several solution notches: resting on any of them solves it.
class PuzzleItemMultiNotchedSlider : public PuzzleItemNotchedSlider {
 public:
  void CheckSolved() override;

  void SetSolvedNotches(std::vector<int> notches) { solved_notches_ = std::move(notches); }

  static void RegisterType(engine::TypeBuilder<PuzzleItemMultiNotchedSlider>& t);

 private:
  std::vector<int> solved_notches_;
};

}  // namespace cindral
