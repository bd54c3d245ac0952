/*
 * Polls the listed rings on each update and solves or unsolves the combo by what they show, so a
 * ring that leaves its segment takes the solution back.
 */
#include "game/puzzles/families/PuzzleItemRotateSegmentCombo.h"

#include "engine/base/Log.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

void RotateSegmentSolution::RegisterStruct(engine::StructBuilder<RotateSegmentSolution>& b) {
  b.Field("Item", &RotateSegmentSolution::item).Field("Segment", &RotateSegmentSolution::segment);
}

void PuzzleItemRotateSegmentCombo::Update() {
  bool solved = true;
  for (const RotateSegmentSolution& entry : puzzle_solutions_) {
    PuzzleItemRotateSegments* ring = entry.item.Get();
    if (ring == nullptr) {
      // A missing ring can never show its segment.
      if (!missing_item_logged_) {
        // Nothing here clears the flag, so a combo logs this once and not on every frame.
        missing_item_logged_ = true;
        engine::Log::Error("A segment combo lists a ring that is missing", this);
      }
      solved = false;
      break;
    }
    // Both tests are needed, as the current segment is only the nearest one. A ring of five at 290
    // degrees reports segment 4 (288 degrees) but is still 2 degrees off it.
    if (ring->CurrentSegment() != entry.segment || !ring->IsOnSegment()) {
      solved = false;
      break;
    }
  }
  if (solved) {
    ItemSolved();
  } else {
    Unsolve();
  }
}

void PuzzleItemRotateSegmentCombo::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  if (!propagate_state_) return;
  // With propagation on, missing rings are skipped here without a log.
  for (const RotateSegmentSolution& entry : puzzle_solutions_) {
    if (PuzzleItemRotateSegments* ring = entry.item.Get()) ring->SetState(state);
  }
}

void PuzzleItemRotateSegmentCombo::RegisterType(
    engine::TypeBuilder<PuzzleItemRotateSegmentCombo>& t) {
  t.Base<PuzzleItem>()
      .Description(
          "This puzzle is solved when a number of PuzzleItemRotateSegments are all set to the "
          "correct segment.  These solutions are defined in the PuzzleSolutions property.")
      .Field("PuzzleSolutions", &PuzzleItemRotateSegmentCombo::puzzle_solutions_)
      .Field("PropagateState", &PuzzleItemRotateSegmentCombo::propagate_state_);
}

}  // namespace cindral
