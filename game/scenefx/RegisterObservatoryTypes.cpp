/*
 * Enters ten components into the caller's type registry, then two saved-state records into the
 * shared global registry. Four of the components come from the materials folder and the rest from
 * the observatory folder.
 */
#include "game/scenefx/RegisterObservatoryTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/materials/FlickerRelay.h"
#include "game/scenefx/materials/MaterialColorSetter.h"
#include "game/scenefx/materials/RandomMaterialFlicker.h"
#include "game/scenefx/materials/SaveableRevealGlow.h"
#include "game/scenefx/observatory/GlobalShaderOffset.h"
#include "game/scenefx/observatory/OBS_PuzzleItemSymbolPanel.h"
#include "game/scenefx/observatory/ObservatoryControls.h"
#include "game/scenefx/observatory/ObservatoryMapMarker.h"
#include "game/scenefx/observatory/ObservatoryTag.h"
#include "game/scenefx/observatory/SymbolPanelConfirmation.h"

namespace cindral {

void RegisterObservatoryTypes(engine::TypeRegistry& registry) {
  registry.Register<ObservatoryControls>("ObservatoryControls");
  registry.Register<ObservatoryMapMarker>("ObservatoryMapMarker");
  registry.Register<GlobalShaderOffset>("GlobalShaderOffset");
  registry.Register<ObservatoryTag>("ObservatoryTag");
  registry.Register<OBS_PuzzleItemSymbolPanel>("OBS_PuzzleItemSymbolPanel");
  registry.Register<SymbolPanelConfirmation>("SymbolPanelConfirmation");
  registry.Register<MaterialColorSetter>("MaterialColorSetter");
  registry.Register<SaveableRevealGlow>("SaveableRevealGlow");
  registry.Register<RandomMaterialFlicker>("RandomMaterialFlicker");
  registry.Register<FlickerRelay>("FlickerRelay");
  // Has to be a reference: the two records below must reach the shared registry, not a local copy
  // of it.
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<ObservatoryMapMarkerState>("ObservatoryMapMarkerState");
  // The OBS_ prefix belongs to the class name, so the record string carries it as well as the
  // State suffix. The component and its record differ by that suffix alone.
  records.Register<OBS_PuzzleItemSymbolPanelState>("OBS_PuzzleItemSymbolPanelState");
}

}  // namespace cindral
