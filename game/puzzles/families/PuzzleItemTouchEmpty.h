#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A touchable, saveable item whose solved state only level graphs and the base's options
// change: a touch on it does nothing.
class PuzzleItemTouchEmpty : public PuzzleItem {
 public:
  void OnTouchStart(TouchRecord&) {}
  void OnTouchEnd(TouchRecord&) {}

  static void RegisterType(engine::TypeBuilder<PuzzleItemTouchEmpty>& t) {
    t.Base<PuzzleItem>()
        .Message("OnTouchStart", &PuzzleItemTouchEmpty::OnTouchStart)
        .Message("OnTouchEnd", &PuzzleItemTouchEmpty::OnTouchEnd);
  }
};

}  // namespace cindral
