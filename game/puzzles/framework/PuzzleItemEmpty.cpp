/*
 * Registers the three touch handlers under their message names, so a send by name finds them
 * although their bodies are empty.
 */
#include "game/puzzles/framework/PuzzleItemEmpty.h"

#include "game/core/TouchRecord.h"

namespace cindral {

void PuzzleItemEmpty::RegisterType(engine::TypeBuilder<PuzzleItemEmpty>& t) {
  t.Base<PuzzleItem>()
      .Message("OnTouchStart", &PuzzleItemEmpty::OnTouchStart)
      .Message("OnTouchMove", &PuzzleItemEmpty::OnTouchMove)
      .Message("OnTouchEnd", &PuzzleItemEmpty::OnTouchEnd);
}

}  // namespace cindral
