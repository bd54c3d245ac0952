/*
 * Gives outside callers a solve and an unsolve that act only when the solved flag would change, by
 * direct call or message name. keep_solved_ holds back the unsolve here, not the base's Unsolve.
 */
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"

namespace cindral {

void PuzzleItemSolveRelay::SolveIfUnsolved() {
  if (!IsSolved()) ItemSolved();
}

void PuzzleItemSolveRelay::UnsolveIfAllowed() {
  if (IsSolved() && !keep_solved_) Unsolve();
}

void PuzzleItemSolveRelay::RegisterType(engine::TypeBuilder<PuzzleItemSolveRelay>& t) {
  t.Base<PuzzleItem>()
      .Field("KeepSolved", &PuzzleItemSolveRelay::keep_solved_)
      .Message("SolveIfUnsolved", &PuzzleItemSolveRelay::SolveIfUnsolved)
      .Message("UnsolveIfAllowed", &PuzzleItemSolveRelay::UnsolveIfAllowed);
}

}  // namespace cindral
