/*
 * Enters the instrument items in the type registry that the caller passes, and their saved records
 * in the global record registry. The telegraph gets a record but no item type here.
 */
#include "game/puzzles/families/RegisterInstrumentTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemSymbolPanel.h"
#include "game/puzzles/families/PuzzleItemTelegraph.h"
#include "game/puzzles/families/PuzzleItemTelescope.h"
#include "game/puzzles/families/PuzzleItemTextureErase.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterInstrumentTypes(engine::TypeRegistry& registry) {
  SavedStateRegistry& records = SavedStateRegistry::Global();
  // The name is a string of its own, so renaming the class leaves it unchanged.
  records.Register<PuzzleItemSymbolPanelState>("PuzzleItemSymbolPanelState");
  records.Register<PuzzleItemTelegraphState>("PuzzleItemTelegraphState");
  records.Register<PuzzleItemTelescopeState>("PuzzleItemTelescopeState");
  records.Register<PuzzleItemTextureEraseState>("PuzzleItemTextureEraseState");

  registry.Register<PuzzleItemSymbolPanel>("PuzzleItemSymbolPanel");
  registry.Register<PuzzleItemTelescope>("PuzzleItemTelescope");
  registry.Register<PuzzleItemTextureErase>("PuzzleItemTextureErase");
}

}  // namespace cindral
