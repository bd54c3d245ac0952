/*
 * Adds the animated button and the workshop tile board to the caller's type registry under their
 * class names, with no saved-state records.
 */
#include "game/puzzles/families/RegisterBoardAndGlowTypes.h"

#include "game/puzzles/families/PuzzleItemAnimatedButton.h"
#include "game/puzzles/families/PuzzleItemWorkshopTiles.h"

namespace cindral {

void RegisterBoardAndGlowTypes(engine::TypeRegistry& registry) {
  registry.Register<PuzzleItemAnimatedButton>("PuzzleItemAnimatedButton");
  registry.Register<PuzzleItemWorkshopTiles>("PuzzleItemWorkshopTiles");
}

}  // namespace cindral
