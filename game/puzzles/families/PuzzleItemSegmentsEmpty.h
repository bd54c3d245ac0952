#pragma once

#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

// A segment ring that adds nothing: the rings of the spinning cubes.
class PuzzleItemSegmentsEmpty : public PuzzleItemRotateSegments {
 public:
  static void RegisterType(engine::TypeBuilder<PuzzleItemSegmentsEmpty>& t) {
    t.Base<PuzzleItemRotateSegments>();
  }
};

}  // namespace cindral
