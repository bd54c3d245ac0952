#include "game/rendering/RegisterRenderingTypes.h"

#include "game/rendering/PortalCameraRig.h"
#include "game/rendering/PortalDestination.h"
#include "game/rendering/PortalEffectTrigger.h"
#include "game/rendering/PortalRelativePlacement.h"
#include "game/rendering/PortalSurface.h"
#include "game/scenefx/GoopSurface.h"
#include "game/scenefx/MaterialTimeDriver.h"

namespace cindral {

void RegisterRenderingTypes(engine::TypeRegistry& registry) {
  registry.Register<PortalSurface>("PortalSurface");
  registry.Register<PortalDestination>("PortalDestination");
  registry.Register<PortalRelativePlacement>("PortalRelativePlacement");
  registry.Register<PortalCameraRig>("PortalCameraRig");
  registry.Register<PortalEffectTrigger>("PortalEffectTrigger");

  // Services of other subsystems, in least form.
  registry.Register<MaterialTimeDriver>("MaterialTimeDriver");
  registry.Register<GoopSurface>("GoopSurface");
}

}  // namespace cindral
