/*
 * Turns a finger's start and end into solve and unsolve calls; one flag picks whether the start
 * solves and the end unsolves, or the end alone solves.
 */
#include "game/puzzles/families/PuzzleItemTouch.h"

#include "game/core/TouchRecord.h"

namespace cindral {

void PuzzleItemTouch::OnTouchStart(TouchRecord&) {
  if (only_while_touched_) ItemSolved();
}

void PuzzleItemTouch::OnTouchEnd(TouchRecord&) {
  if (only_while_touched_) {
    Unsolve();
  } else {
    ItemSolved();
  }
}

void PuzzleItemTouch::RegisterType(engine::TypeBuilder<PuzzleItemTouch>& t) {
  t.Base<PuzzleItem>()
      .Description("Simple touch to solve. Solves on release.")
      .Field("OnlyWhileTouched", &PuzzleItemTouch::only_while_touched_)
      .Message("OnTouchStart", &PuzzleItemTouch::OnTouchStart)
      .Message("OnTouchEnd", &PuzzleItemTouch::OnTouchEnd);
}

}  // namespace cindral
