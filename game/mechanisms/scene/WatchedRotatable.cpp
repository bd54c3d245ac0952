/*
 * Resolves a watcher's reference to its rotatable and returns null when there is none, so the
 * caller can stop there.
 */
#include "game/mechanisms/scene/WatchedRotatable.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

PuzzleItemRotatable* WatchedRotatable::Require(const engine::Ref<PuzzleItemRotatable>& rotatable,
                                               const engine::Component& watcher, bool& logged) {
  if (PuzzleItemRotatable* r = rotatable.Get()) return r;
  // The flag belongs to the caller and is not cleared here, so a target lost a second time goes
  // unreported.
  if (!logged) {
    engine::Log::Error(engine::Str(watcher.TypeName(), " '", watcher.GetGameObject()->Name(),
                                   "': no rotatable to watch; skipped"),
                       &watcher);
    logged = true;
  }
  return nullptr;
}

}  // namespace cindral
