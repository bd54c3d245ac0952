#include "game/puzzles/families/RegisterInstrumentTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemSymbolPanel.h"
#include "game/puzzles/families/PuzzleItemTelegraph.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterInstrumentTypes(engine::TypeRegistry& registry) {
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<PuzzleItemSymbolPanelState>("PuzzleItemSymbolPanelState");
  records.Register<PuzzleItemTelegraphState>("PuzzleItemTelegraphState");

  registry.Register<PuzzleItemSymbolPanel>("PuzzleItemSymbolPanel");
}

}  // namespace cindral
