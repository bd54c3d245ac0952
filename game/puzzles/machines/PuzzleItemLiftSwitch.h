#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"

namespace cindral {

// A switch of the hub lift that is never saved: every load finds it in its scene pose.
class PuzzleItemLiftSwitch : public PuzzleItemSwitch {
 public:
  bool ShouldSave() const override { return false; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemLiftSwitch>& t);
};

}  // namespace cindral
