/*
 * Enters six touch and turning items in the caller's type registry, and the one saved record among
 * them, that of the tracked path slider.
 */
#include "game/puzzles/families/RegisterTouchItemTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemTouch.h"
#include "game/puzzles/families/PuzzleItemTouchEmpty.h"
#include "game/puzzles/families/PuzzleItemTrackedPathSlider.h"
#include "game/puzzles/families/PuzzleItemTurnCountCombo.h"
#include "game/puzzles/families/PuzzleItemTurnKey.h"
#include "game/puzzles/families/PuzzleItemUnscrew.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterTouchItemTypes(engine::TypeRegistry& registry) {
  // Records go to the global registry whichever type registry is passed, so even a call with a
  // separate one changes state that the whole program shares.
  SavedStateRegistry::Global().Register<PuzzleItemTrackedPathSliderState>(
      "PuzzleItemTrackedPathSliderState");
  registry.Register<PuzzleItemTouch>("PuzzleItemTouch");
  registry.Register<PuzzleItemTouchEmpty>("PuzzleItemTouchEmpty");
  registry.Register<PuzzleItemTurnCountCombo>("PuzzleItemTurnCountCombo");
  registry.Register<PuzzleItemTurnKey>("PuzzleItemTurnKey");
  registry.Register<PuzzleItemUnscrew>("PuzzleItemUnscrew");
  registry.Register<PuzzleItemTrackedPathSlider>("PuzzleItemTrackedPathSlider");
}

}  // namespace cindral
