#include "game/scenefx/RegisterObservatoryTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/FlickerRelay.h"
#include "game/scenefx/GlobalShaderOffset.h"
#include "game/scenefx/MaterialColorSetter.h"
#include "game/scenefx/OBS_PuzzleItemSymbolPanel.h"
#include "game/scenefx/ObservatoryControls.h"
#include "game/scenefx/ObservatoryMapMarker.h"
#include "game/scenefx/ObservatoryTag.h"
#include "game/scenefx/RandomMaterialFlicker.h"
#include "game/scenefx/SaveableRevealGlow.h"
#include "game/scenefx/SymbolPanelConfirmation.h"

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
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<ObservatoryMapMarkerState>("ObservatoryMapMarkerState");
  records.Register<OBS_PuzzleItemSymbolPanelState>("OBS_PuzzleItemSymbolPanelState");
}

}  // namespace cindral
