/*
 * Registers the item on top of PuzzleItem's own registration and makes Solve callable by its
 * message name.
 */
#include "game/puzzles/framework/PuzzleItemDoNothing.h"

namespace cindral {

void PuzzleItemDoNothing::RegisterType(engine::TypeBuilder<PuzzleItemDoNothing>& t) {
  t.Base<PuzzleItem>()
      .Description("Does nothing.  Can be useful as a dummy puzzle for hints")
      .Message("Solve", &PuzzleItemDoNothing::Solve);
}

}  // namespace cindral
