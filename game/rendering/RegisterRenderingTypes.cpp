/*
 * Enters the rendering components into the type registry, pairing each C++ class with the string
 * name it is registered under. The function holds no state and makes no decisions: it is one flat
 * run of Register calls on the registry passed in. A few types from the scenefx folders are
 * entered here too.
 */
#include "game/rendering/RegisterRenderingTypes.h"

#include "game/rendering/AmountScreenEffect.h"
#include "game/rendering/AnimationClipForwarder.h"
#include "game/rendering/AnimationClipHost.h"
#include "game/rendering/BlitPostEffect.h"
#include "game/rendering/BloomFX.h"
#include "game/rendering/BloomOptimisedFX.h"
#include "game/rendering/CameraTextureEffect.h"
#include "game/rendering/ColourBySpotlight.h"
#include "game/rendering/ColourCorrectionCurves.h"
#include "game/rendering/ColourCorrectionLut.h"
#include "game/rendering/GammaEffect.h"
#include "game/rendering/ImageEffectBase.h"
#include "game/rendering/NoiseImageEffect.h"
#include "game/rendering/OverlayBlitEffect.h"
#include "game/rendering/PortalCameraRig.h"
#include "game/rendering/PortalDestination.h"
#include "game/rendering/PortalEffectTrigger.h"
#include "game/rendering/PortalRelativePlacement.h"
#include "game/rendering/PortalSurface.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/PostFXEffect.h"
#include "game/rendering/PostFXToggleFollower.h"
#include "game/rendering/ProgressiveBlurCapture.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/rendering/QualityShaderMaxLodSetter.h"
#include "game/rendering/ScreenOverlayFX.h"
#include "game/rendering/ScryingPortal.h"
#include "game/rendering/ShaderMaxLodSetter.h"
#include "game/rendering/ShaderWarmup.h"
#include "game/rendering/ShaderWarmupTarget.h"
#include "game/rendering/SimpleDofCircleEffect.h"
#include "game/rendering/VignettePostEffect.h"
#include "game/rendering/ZoomFX.h"
#include "game/scenefx/liquids/GoopSurface.h"
#include "game/scenefx/posteffects/FogFX.h"
#include "game/scenefx/posteffects/HeatHazeFX.h"
#include "game/scenefx/textures/MaterialTimeDriver.h"

namespace cindral {

// A new component needs both its include above and a line here. The name is typed by hand and the
// compiler does not compare it with the class, so a copied line with the old string still builds.
// Renaming a class likewise leaves its registered name as it was until the string is edited.
void RegisterRenderingTypes(engine::TypeRegistry& registry) {
  // Stands ahead of QMPostFXStack and ScreenOverlayFX, whose own RegisterType functions name it as
  // their base.
  registry.Register<PostFXEffect>("PostFXEffect");
  registry.Register<PostFXController>("PostFXController");
  registry.Register<PostFXToggleFollower>("PostFXToggleFollower");
  registry.Register<QMPostFXStack>("QMPostFXStack");
  registry.Register<GammaEffect>("GammaEffect");

  registry.Register<SimpleDofCircleEffect>("SimpleDofCircleEffect");
  registry.Register<ZoomFX>("ZoomFX");
  registry.Register<VignettePostEffect>("VignettePostEffect");
  registry.Register<ScreenOverlayFX>("ScreenOverlayFX");
  registry.Register<BlitPostEffect>("BlitPostEffect");
  registry.Register<OverlayBlitEffect>("OverlayBlitEffect");
  registry.Register<ImageEffectBase>("ImageEffectBase");
  registry.Register<AmountScreenEffect>("AmountScreenEffect");

  registry.Register<PortalSurface>("PortalSurface");
  registry.Register<PortalDestination>("PortalDestination");
  registry.Register<PortalRelativePlacement>("PortalRelativePlacement");
  registry.Register<PortalCameraRig>("PortalCameraRig");
  registry.Register<PortalEffectTrigger>("PortalEffectTrigger");
  // Its RegisterType also declares messages and an execution order, not just fields.
  registry.Register<ScryingPortal>("ScryingPortal");
  registry.Register<AnimationClipHost>("AnimationClipHost");
  registry.Register<AnimationClipForwarder>("AnimationClipForwarder");
  registry.Register<ColourBySpotlight>("ColourBySpotlight");
  registry.Register<ShaderWarmup>("ShaderWarmup");
  registry.Register<ShaderWarmupTarget>("ShaderWarmupTarget");
  // Comes before QualityShaderMaxLodSetter, which builds on it through Base and adds only its
  // conditions; keep the pair in this order.
  registry.Register<ShaderMaxLodSetter>("ShaderMaxLodSetter");
  registry.Register<QualityShaderMaxLodSetter>("QualityShaderMaxLodSetter");
  registry.Register<BloomFX>("BloomFX");
  registry.Register<BloomOptimisedFX>("BloomOptimisedFX");
  registry.Register<ColourCorrectionCurves>("ColourCorrectionCurves");
  registry.Register<ColourCorrectionLut>("ColourCorrectionLut");
  registry.Register<NoiseImageEffect>("NoiseImageEffect");
  registry.Register<CameraTextureEffect>("CameraTextureEffect");
  registry.Register<ProgressiveBlurCapture>("ProgressiveBlurCapture");

  // Services of other subsystems, in least form.
  registry.Register<FogFX>("FogFX");
  // This type and its neighbours are declared under game/scenefx, so changes to them are made
  // there and not in the rendering folder.
  registry.Register<HeatHazeFX>("HeatHazeFX");
  registry.Register<MaterialTimeDriver>("MaterialTimeDriver");
  registry.Register<GoopSurface>("GoopSurface");
}

}  // namespace cindral
