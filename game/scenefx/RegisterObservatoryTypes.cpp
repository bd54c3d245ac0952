#include "game/scenefx/RegisterObservatoryTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/GlobalShaderOffset.h"
#include "game/scenefx/ObservatoryControls.h"
#include "game/scenefx/ObservatoryMapMarker.h"
#include "game/scenefx/ObservatoryTag.h"

namespace cindral {

void RegisterObservatoryTypes(engine::TypeRegistry& registry) {
  registry.Register<ObservatoryControls>("ObservatoryControls");
  registry.Register<ObservatoryMapMarker>("ObservatoryMapMarker");
  registry.Register<GlobalShaderOffset>("GlobalShaderOffset");
  registry.Register<ObservatoryTag>("ObservatoryTag");
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<ObservatoryMapMarkerState>("ObservatoryMapMarkerState");
}

}  // namespace cindral
