#include "game/rendering/RegisterRenderingTypes.h"

#include "game/rendering/AnimationClipForwarder.h"
#include "game/rendering/AnimationClipHost.h"
#include "game/rendering/BloomFX.h"
#include "game/rendering/BloomOptimisedFX.h"
#include "game/rendering/CameraTextureEffect.h"
#include "game/rendering/ColourBySpotlight.h"
#include "game/rendering/ColourCorrectionCurves.h"
#include "game/rendering/ColourCorrectionLut.h"
#include "game/rendering/NoiseImageEffect.h"
#include "game/rendering/PortalCameraRig.h"
#include "game/rendering/PortalDestination.h"
#include "game/rendering/PortalEffectTrigger.h"
#include "game/rendering/PortalRelativePlacement.h"
#include "game/rendering/PortalSurface.h"
#include "game/rendering/ProgressiveBlurCapture.h"
#include "game/rendering/ScryingPortal.h"
#include "game/rendering/ShaderMaxLodSetter.h"
#include "game/rendering/ShaderWarmup.h"
#include "game/rendering/ShaderWarmupTarget.h"
#include "game/scenefx/GoopSurface.h"
#include "game/scenefx/MaterialTimeDriver.h"

namespace cindral {

void RegisterRenderingTypes(engine::TypeRegistry& registry) {
  registry.Register<PortalSurface>("PortalSurface");
  registry.Register<PortalDestination>("PortalDestination");
  registry.Register<PortalRelativePlacement>("PortalRelativePlacement");
  registry.Register<PortalCameraRig>("PortalCameraRig");
  registry.Register<PortalEffectTrigger>("PortalEffectTrigger");
  registry.Register<ScryingPortal>("ScryingPortal");
  registry.Register<AnimationClipHost>("AnimationClipHost");
  registry.Register<AnimationClipForwarder>("AnimationClipForwarder");
  registry.Register<ColourBySpotlight>("ColourBySpotlight");
  registry.Register<ShaderWarmup>("ShaderWarmup");
  registry.Register<ShaderWarmupTarget>("ShaderWarmupTarget");
  registry.Register<ShaderMaxLodSetter>("ShaderMaxLodSetter");
  registry.Register<BloomFX>("BloomFX");
  registry.Register<BloomOptimisedFX>("BloomOptimisedFX");
  registry.Register<ColourCorrectionCurves>("ColourCorrectionCurves");
  registry.Register<ColourCorrectionLut>("ColourCorrectionLut");
  registry.Register<NoiseImageEffect>("NoiseImageEffect");
  registry.Register<CameraTextureEffect>("CameraTextureEffect");
  registry.Register<ProgressiveBlurCapture>("ProgressiveBlurCapture");

  // Services of other subsystems, in least form.
  registry.Register<MaterialTimeDriver>("MaterialTimeDriver");
  registry.Register<GoopSurface>("GoopSurface");
}

}  // namespace cindral
