#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// Solved by a touch: when the finger lifts, or, with OnlyWhileTouched, while a finger is on it
// (unsolved as one lifts), so a level can ask for several items held at once. A cancelled touch
// gets no end and changes nothing. Needs a TouchInterface on its object.
class PuzzleItemTouch : public PuzzleItem {
 public:
  void OnTouchStart(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  bool OnlyWhileTouched() const { return only_while_touched_; }
  void SetOnlyWhileTouched(bool only) { only_while_touched_ = only; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTouch>& t);

 private:
  bool only_while_touched_ = false;
};

}  // namespace cindral
