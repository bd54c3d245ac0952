#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/ActiveToggle.h"
#include "game/scenefx/AnimEventPlayClip.h"
#include "game/scenefx/AnimEventPlayMultiClips.h"
#include "game/scenefx/AnimEventPlayRandomClip.h"
#include "game/scenefx/AnimEventSound.h"
#include "game/scenefx/AnimEventTriggerAnim.h"
#include "game/scenefx/AnimationCameraShake.h"
#include "game/scenefx/AnimationClipHolder.h"
#include "game/scenefx/AnimationFinishWatcher.h"
#include "game/scenefx/AnimationMessageRelay.h"
#include "game/scenefx/AnimationPauseResume.h"
#include "game/scenefx/AnimationTimeOffset.h"
#include "game/scenefx/BeamHitGlow.h"
#include "game/scenefx/CameraDistanceScaler.h"
#include "game/scenefx/CameraFacingBillboard.h"
#include "game/scenefx/CanvasGroupResizeFader.h"
#include "game/scenefx/CullingMaskFollower.h"
#include "game/scenefx/DofLevelMaterialSwapper.h"
#include "game/scenefx/EffectGroupToggle.h"
#include "game/scenefx/HaloShell.h"
#include "game/scenefx/HierarchyCopier.h"
#include "game/scenefx/JitterRotator.h"
#include "game/scenefx/LocalTranslationDrivenLocalTranslation.h"
#include "game/scenefx/MeshVertexCopier.h"
#include "game/scenefx/MobileCameraPose.h"
#include "game/scenefx/ParticleSizeByDistance.h"
#include "game/scenefx/PausedAnimationDriver.h"
#include "game/scenefx/RotationShaderVector.h"
#include "game/scenefx/ScaleToShaderFloats.h"
#include "game/scenefx/ScaledPlanarUvs.h"
#include "game/scenefx/TimedClipPlayer.h"
#include "game/scenefx/nodes/RegisterSceneFxNodeTypes.h"

namespace cindral {

void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  registry.Register<EffectGroupToggle>("EffectGroupToggle");

  registry.Register<RotationShaderVector>("RotationShaderVector");
  registry.Register<ScaledPlanarUvs>("ScaledPlanarUvs");
  registry.Register<ScaleToShaderFloats>("ScaleToShaderFloats");
  registry.Register<BeamHitGlow>("BeamHitGlow");
  registry.Register<CanvasGroupResizeFader>("CanvasGroupResizeFader");
  registry.Register<LocalTranslationDrivenLocalTranslation>(
      "LocalTranslationDrivenLocalTranslation");

  registry.Register<CullingMaskFollower>("CullingMaskFollower");
  registry.Register<CameraDistanceScaler>("CameraDistanceScaler");
  registry.Register<ParticleSizeByDistance>("ParticleSizeByDistance");
  registry.Register<CameraFacingBillboard>("CameraFacingBillboard");

  registry.Register<DofLevelMaterialSwapper>("DofLevelMaterialSwapper");
  registry.Register<MobileCameraPose>("MobileCameraPose");

  registry.Register<JitterRotator>("JitterRotator");
  SavedStateRegistry::Global().Register<JitterRotatorState>("JitterRotatorState");

  registry.Register<HaloShell>("HaloShell");
  registry.Register<MeshVertexCopier>("MeshVertexCopier");
  registry.Register<HierarchyCopier>("HierarchyCopier");

  // Animation and its sounds.
  registry.Register<TimedClipPlayer>("TimedClipPlayer");
  registry.Register<AnimationClipHolder>("AnimationClipHolder");
  // Animation-event relays.
  registry.Register<AnimEventSound>("AnimEventSound");
  registry.Register<AnimEventPlayClip>("AnimEventPlayClip");
  registry.Register<AnimEventPlayMultiClips>("AnimEventPlayMultiClips");
  registry.Register<AnimEventPlayRandomClip>("AnimEventPlayRandomClip");
  registry.Register<AnimEventTriggerAnim>("AnimEventTriggerAnim");
  registry.Register<AnimationCameraShake>("AnimationCameraShake");
  registry.Register<AnimationMessageRelay>("AnimationMessageRelay");
  // Animation playback.
  registry.Register<AnimationFinishWatcher>("AnimationFinishWatcher");
  registry.Register<AnimationTimeOffset>("AnimationTimeOffset");
  registry.Register<AnimationPauseResume>("AnimationPauseResume");
  registry.Register<PausedAnimationDriver>("PausedAnimationDriver");
  // Small scene behaviours.
  registry.Register<ActiveToggle>("ActiveToggle");
  RegisterSceneFxNodeTypes(registry);
}

}  // namespace cindral
