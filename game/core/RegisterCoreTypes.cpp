#include "game/core/RegisterCoreTypes.h"

#include "game/core/ControlManagerBase.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/TouchInterface.h"

namespace cindral {

void RegisterCoreTypes(engine::TypeRegistry& registry) {
  registry.Register<TouchInterface>("TouchInterface");
  registry.Register<ControlManagerBase>("ControlManagerBase");
  registry.Register<ControlManagerIOS>("ControlManagerIOS");
  registry.Register<ControlManagerPC>("ControlManagerPC");
}

void RegisterGameTypes(engine::TypeRegistry& registry) { RegisterCoreTypes(registry); }

}  // namespace cindral
