#include "game/scenefx/RegisterGadgetTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/BeamReflector.h"
#include "game/scenefx/BeamRelay.h"
#include "game/scenefx/BeamTracer.h"
#include "game/scenefx/CircleFollower.h"
#include "game/scenefx/GizmoPathPoint.h"
#include "game/scenefx/PlanetaryGearPuzzle.h"
#include "game/scenefx/RailFollower.h"
#include "game/scenefx/RotatingSwitchIndicator.h"
#include "game/scenefx/SwitchIndicator.h"
#include "game/scenefx/SwitchIndicatorGroup.h"

namespace cindral {

void RegisterGadgetTypes(engine::TypeRegistry& registry) {
  registry.Register<PlanetaryGearPuzzle>("PlanetaryGearPuzzle");
  registry.Register<RailFollower>("RailFollower");
  registry.Register<CircleFollower>("CircleFollower");
  registry.Register<SwitchIndicator>("SwitchIndicator");
  registry.Register<SwitchIndicatorGroup>("SwitchIndicatorGroup");
  registry.Register<RotatingSwitchIndicator>("RotatingSwitchIndicator");
  registry.Register<BeamRelay>("BeamRelay");
  registry.Register<BeamReflector>("BeamReflector");
  registry.Register<BeamTracer>("BeamTracer");
  SavedStateRegistry::Global().Register<BeamTracerState>("BeamTracerState");
  registry.Register<GizmoPathPoint>("GizmoPathPoint");
}

}  // namespace cindral
