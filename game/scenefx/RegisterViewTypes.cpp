/*
 * Adds the eleven view components to the registry it is handed, each under a string equal to its
 * class name. The calls share nothing but that registry.
 */
#include "game/scenefx/RegisterViewTypes.h"

#include "game/scenefx/views/DollsHousePortalData.h"
#include "game/scenefx/views/FaceProxySwitch.h"
#include "game/scenefx/views/FarPlaneBackdrop.h"
#include "game/scenefx/views/MatchedBackdrop.h"
#include "game/scenefx/views/MaterialRenderEffect.h"
#include "game/scenefx/views/MaterialRenderEffectSettings.h"
#include "game/scenefx/views/OnDemandCamera.h"
#include "game/scenefx/views/SceneryItem.h"
#include "game/scenefx/views/SceneryScroller.h"
#include "game/scenefx/views/SceneryTrack.h"
#include "game/scenefx/views/ScriptedMover.h"

namespace cindral {

// The string is a separate key from the C++ type: renaming a class leaves it as it was, and
// changing the string breaks data that names the component by it. A new view component needs both
// its include above and a line here.
void RegisterViewTypes(engine::TypeRegistry& registry) {
  registry.Register<OnDemandCamera>("OnDemandCamera");
  registry.Register<MaterialRenderEffectSettings>("MaterialRenderEffectSettings");
  registry.Register<DollsHousePortalData>("DollsHousePortalData");
  registry.Register<MaterialRenderEffect>("MaterialRenderEffect");
  registry.Register<ScriptedMover>("ScriptedMover");
  registry.Register<SceneryItem>("SceneryItem");
  registry.Register<SceneryTrack>("SceneryTrack");
  registry.Register<SceneryScroller>("SceneryScroller");
  registry.Register<FaceProxySwitch>("FaceProxySwitch");
  registry.Register<FarPlaneBackdrop>("FarPlaneBackdrop");
  registry.Register<MatchedBackdrop>("MatchedBackdrop");
}

}  // namespace cindral
