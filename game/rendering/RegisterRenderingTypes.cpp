#include "game/rendering/RegisterRenderingTypes.h"

#include "game/rendering/OverlayBlitEffect.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/PostFXEffect.h"
#include "game/rendering/PostFXToggleFollower.h"
#include "game/rendering/SimpleDofCircleEffect.h"
#include "game/rendering/VignettePostEffect.h"
#include "game/rendering/ZoomFX.h"
#include "game/scenefx/FogFX.h"
#include "game/scenefx/HeatHazeFX.h"

namespace cindral {

void RegisterRenderingTypes(engine::TypeRegistry& registry) {
  registry.Register<PostFXEffect>("PostFXEffect");
  registry.Register<PostFXController>("PostFXController");
  registry.Register<PostFXToggleFollower>("PostFXToggleFollower");

  registry.Register<SimpleDofCircleEffect>("SimpleDofCircleEffect");
  registry.Register<ZoomFX>("ZoomFX");
  registry.Register<VignettePostEffect>("VignettePostEffect");
  registry.Register<OverlayBlitEffect>("OverlayBlitEffect");

  // Services of other subsystems, in least form.
  registry.Register<FogFX>("FogFX");
  registry.Register<HeatHazeFX>("HeatHazeFX");
}

}  // namespace cindral
