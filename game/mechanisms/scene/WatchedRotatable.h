#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Component;
}

namespace cindral {

class PuzzleItemRotatable;

// The rule the rotation watchers share for the rotatable they read: a missing one is logged
// once (naming the watcher) and the watcher's update is skipped.
class WatchedRotatable {
 public:
  static PuzzleItemRotatable* Require(const engine::Ref<PuzzleItemRotatable>& rotatable,
                                      const engine::Component& watcher, bool& logged);
};

}  // namespace cindral
