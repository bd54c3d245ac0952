#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A puzzle the player never moves, that level graphs and the hint system treat as a puzzle of
// its own: only Solve and the base operations change its solved flag.
class PuzzleItemDoNothing : public PuzzleItem {
 public:
  void Solve() { ItemSolved(); }

  static void RegisterType(engine::TypeBuilder<PuzzleItemDoNothing>& t);
};

}  // namespace cindral
