#include "game/puzzles/families/RegisterBoardAndGlowTypes.h"

#include "game/puzzles/families/PuzzleItemAnimatedButton.h"
#include "game/puzzles/families/PuzzleItemGlowOnHold.h"
#include "game/puzzles/families/PuzzleItemMaterialFlash.h"
#include "game/puzzles/families/PuzzleItemSliderCarrier.h"
#include "game/puzzles/families/PuzzleItemTouchGlow.h"
#include "game/puzzles/families/PuzzleItemWorkshopTiles.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterBoardAndGlowTypes(engine::TypeRegistry& registry) {
  registry.Register<PuzzleItemAnimatedButton>("PuzzleItemAnimatedButton");
  registry.Register<PuzzleItemWorkshopTiles>("PuzzleItemWorkshopTiles");
  registry.Register<PuzzleItemTouchGlow>("PuzzleItemTouchGlow");
  registry.Register<PuzzleItemMaterialFlash>("PuzzleItemMaterialFlash");
  registry.Register<PuzzleItemSliderCarrier>("PuzzleItemSliderCarrier");
  registry.Register<PuzzleItemGlowOnHold>("PuzzleItemGlowOnHold");
  SavedStateRegistry::Global().Register<SliderCarrierState>("SliderCarrierState");
}

}  // namespace cindral
