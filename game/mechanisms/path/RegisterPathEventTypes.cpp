/*
 * Adds two saved-state records to the global state registry and three component types to the
 * registry passed in, each under its own type name.
 */
#include "game/mechanisms/path/RegisterPathEventTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/path/PathSliderSlidOverPointEvent.h"
#include "game/mechanisms/path/ReceiverSlotsController.h"
#include "game/mechanisms/path/UniqueObjectList.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterPathEventTypes(engine::TypeRegistry& registry) {
  // These go to the global registry, not the parameter, so each call registers them there whatever
  // registry is passed.
  SavedStateRegistry::Global().Register<UniqueObjectListState>("UniqueObjectListState");
  SavedStateRegistry::Global().Register<ReceiverSlotsState>("ReceiverSlotsState");
  registry.Register<PathSliderSlidOverPointEvent>("PathSliderSlidOverPointEvent");
  registry.Register<UniqueObjectList>("UniqueObjectList");
  registry.Register<ReceiverSlotsController>("ReceiverSlotsController");
}

}  // namespace cindral
