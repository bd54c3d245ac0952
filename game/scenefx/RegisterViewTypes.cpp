#include "game/scenefx/RegisterViewTypes.h"

#include "game/scenefx/FaceProxySwitch.h"
#include "game/scenefx/FarPlaneBackdrop.h"
#include "game/scenefx/MatchedBackdrop.h"
#include "game/scenefx/MaterialRenderEffect.h"
#include "game/scenefx/MaterialRenderEffectSettings.h"
#include "game/scenefx/OnDemandCamera.h"
#include "game/scenefx/SceneryItem.h"
#include "game/scenefx/SceneryScroller.h"
#include "game/scenefx/SceneryTrack.h"
#include "game/scenefx/ScriptedMover.h"

namespace cindral {

void RegisterViewTypes(engine::TypeRegistry& registry) {
  registry.Register<OnDemandCamera>("OnDemandCamera");
  registry.Register<MaterialRenderEffectSettings>("MaterialRenderEffectSettings");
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
