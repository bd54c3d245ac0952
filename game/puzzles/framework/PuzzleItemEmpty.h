#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// A puzzle item with no behaviour of its own: a state, a solved flag, the events and the
// collider and hint coupling, for level scripts that solve, lock or enable it directly. Its
// touch handlers take a touch and do nothing with it.
class PuzzleItemEmpty : public PuzzleItem {
 public:
  void OnTouchStart(TouchRecord& touch) {}
  void OnTouchMove(TouchRecord& touch) {}
  void OnTouchEnd(TouchRecord& touch) {}

  static void RegisterType(engine::TypeBuilder<PuzzleItemEmpty>& t);
};

}  // namespace cindral
