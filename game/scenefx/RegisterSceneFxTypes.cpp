#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/AITouchInterface.h"
#include "game/scenefx/BlendShapeAnimator.h"
#include "game/scenefx/BlendShapeSaver.h"
#include "game/scenefx/BlendShapeSaverState.h"
#include "game/scenefx/EffectGroupToggle.h"
#include "game/scenefx/GLScreenOverlay.h"
#include "game/scenefx/LightGroupSwitcher.h"
#include "game/scenefx/MaterialTextureSwapper.h"
#include "game/scenefx/MaterialTextureToggle.h"
#include "game/scenefx/MemberNoiseDriver.h"
#include "game/scenefx/OverlayCameraHook.h"
#include "game/scenefx/RandomIdleAnimation.h"
#include "game/scenefx/ResourceTextureLoader.h"
#include "game/scenefx/SkyboxFollow.h"
#include "game/scenefx/SmoothLookAt.h"
#include "game/scenefx/ViewAngleMotionDriver.h"

namespace cindral {

void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  registry.Register<EffectGroupToggle>("EffectGroupToggle");

  registry.Register<RandomIdleAnimation>("RandomIdleAnimation");
  registry.Register<AITouchInterface>("AITouchInterface");
  registry.Register<LightGroupSwitcher>("LightGroupSwitcher");
  registry.Register<GLScreenOverlay>("GLScreenOverlay");
  registry.Register<OverlayCameraHook>("OverlayCameraHook");
  registry.Register<SmoothLookAt>("SmoothLookAt");
  registry.Register<ViewAngleMotionDriver>("ViewAngleMotionDriver");
  registry.Register<MemberNoiseDriver>("MemberNoiseDriver");
  registry.Register<SkyboxFollow>("SkyboxFollow");
  registry.Register<ResourceTextureLoader>("ResourceTextureLoader");
  registry.Register<MaterialTextureSwapper>("MaterialTextureSwapper");
  registry.Register<MaterialTextureToggle>("MaterialTextureToggle");
  registry.Register<BlendShapeAnimator>("BlendShapeAnimator");
  registry.Register<BlendShapeSaver>("BlendShapeSaver");
  SavedStateRegistry::Global().Register<BlendShapeSaverState>("BlendShapeSaverState");
}

}  // namespace cindral
