/*
 * Registers four path components with the given registry and three saved-state records with the
 * global one. It then passes the same registry on to RegisterPathEventTypes, so a caller needs
 * only this one call for both groups.
 */
#include "game/mechanisms/path/RegisterPathTypes.h"

#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathFollowerLocal.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/mechanisms/path/RegisterPathEventTypes.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterPathTypes(engine::TypeRegistry& registry) {
  registry.Register<PathSliderPoint>("PathSliderPoint");
  registry.Register<PathSliderNetwork>("PathSliderNetwork");
  registry.Register<PathFollower>("PathFollower");
  registry.Register<PathFollowerLocal>("PathFollowerLocal");
  // PathFollowerLocal is registered above without a state record of its own name here.
  SavedStateRegistry::Global().Register<PathFollowerState>("PathFollowerState");
  SavedStateRegistry::Global().Register<PathSliderPointState>("PathSliderPointState");
  SavedStateRegistry::Global().Register<PathSliderNetworkState>("PathSliderNetworkState");
  RegisterPathEventTypes(registry);
}

}  // namespace cindral
