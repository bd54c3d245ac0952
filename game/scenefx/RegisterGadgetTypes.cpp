/*
 * Fills two registries: ten set-piece components go into the type registry passed in, and one
 * saved-state record goes into the shared registry reached through SavedStateRegistry::Global().
 */
#include "game/scenefx/RegisterGadgetTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/beams/BeamReflector.h"
#include "game/scenefx/beams/BeamRelay.h"
#include "game/scenefx/beams/BeamTracer.h"
#include "game/scenefx/setpieces/CircleFollower.h"
#include "game/scenefx/setpieces/GizmoPathPoint.h"
#include "game/scenefx/setpieces/PlanetaryGearPuzzle.h"
#include "game/scenefx/setpieces/RailFollower.h"
#include "game/scenefx/setpieces/RotatingSwitchIndicator.h"
#include "game/scenefx/setpieces/SwitchIndicator.h"
#include "game/scenefx/setpieces/SwitchIndicatorGroup.h"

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
  // The record goes to the global registry whichever type registry the caller passed. BeamTracer
  // and BeamTracerState are separate entries with separate names, so renaming the component means
  // changing both strings if the State suffix pattern is to hold.
  SavedStateRegistry::Global().Register<BeamTracerState>("BeamTracerState");
  registry.Register<GizmoPathPoint>("GizmoPathPoint");
}

}  // namespace cindral
