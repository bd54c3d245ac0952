#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class PuzzleItemRotateSegments;

// One ring of a segment combo and the segment it must show.
struct RotateSegmentSolution {
  engine::Ref<PuzzleItemRotateSegments> item;
  int segment = 0;

  static void RegisterStruct(engine::StructBuilder<RotateSegmentSolution>& b);
};

// Solved while every listed ring rests exactly on its listed segment; checked every frame. An
// empty list counts as solved. With PropagateState its puzzle state goes on to the rings.
class PuzzleItemRotateSegmentCombo : public PuzzleItem {
 public:
  void Update() override;
  void OnStateChanged(int state) override;

  const std::vector<RotateSegmentSolution>& PuzzleSolutions() const { return puzzle_solutions_; }
  void SetPuzzleSolutions(std::vector<RotateSegmentSolution> solutions) {
    puzzle_solutions_ = std::move(solutions);
  }
  void SetPropagateState(bool propagate) { propagate_state_ = propagate; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateSegmentCombo>& t);

 private:
  std::vector<RotateSegmentSolution> puzzle_solutions_;
  bool propagate_state_ = false;
  bool missing_item_logged_ = false;
};

}  // namespace cindral
