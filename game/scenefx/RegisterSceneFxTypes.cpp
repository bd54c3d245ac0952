#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/BeamHitGlow.h"
#include "game/scenefx/CameraDistanceScaler.h"
#include "game/scenefx/CameraFacingBillboard.h"
#include "game/scenefx/CanvasGroupResizeFader.h"
#include "game/scenefx/CullingMaskFollower.h"
#include "game/scenefx/DofLevelMaterialSwapper.h"
#include "game/scenefx/EffectGroupToggle.h"
#include "game/scenefx/GoopBoxPin.h"
#include "game/scenefx/GoopBump.h"
#include "game/scenefx/GoopRadiusPin.h"
#include "game/scenefx/GoopRipple.h"
#include "game/scenefx/GoopRippleSpawner.h"
#include "game/scenefx/GoopTouchItem.h"
#include "game/scenefx/HaloShell.h"
#include "game/scenefx/HierarchyCopier.h"
#include "game/scenefx/JitterRotator.h"
#include "game/scenefx/LayerSaver.h"
#include "game/scenefx/LightBlend.h"
#include "game/scenefx/LightBlendTrigger.h"
#include "game/scenefx/LightFlicker.h"
#include "game/scenefx/LightIntensityProperty.h"
#include "game/scenefx/LightQualityGate.h"
#include "game/scenefx/LightSaver.h"
#include "game/scenefx/LocalTranslationDrivenLocalTranslation.h"
#include "game/scenefx/MaterialAnimatorBase.h"
#include "game/scenefx/MaterialFloatProperty.h"
#include "game/scenefx/MeshVertexCopier.h"
#include "game/scenefx/MobileCameraPose.h"
#include "game/scenefx/MotionAlternator.h"
#include "game/scenefx/NoiseLight.h"
#include "game/scenefx/ParticleSizeByDistance.h"
#include "game/scenefx/RegisterAnimationFxTypes.h"
#include "game/scenefx/RotationShaderVector.h"
#include "game/scenefx/ScaleToShaderFloats.h"
#include "game/scenefx/ScaledPlanarUvs.h"
#include "game/scenefx/SolveGlowFader.h"

namespace cindral {

void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  RegisterAnimationFxTypes(registry);
  registry.Register<EffectGroupToggle>("EffectGroupToggle");

  // Float targets and what drives them.
  registry.Register<MaterialAnimatorBase>("MaterialAnimatorBase");
  registry.Register<MaterialFloatProperty>("MaterialFloatProperty");
  registry.Register<LightIntensityProperty>("LightIntensityProperty");
  registry.Register<MotionAlternator>("MotionAlternator");
  registry.Register<SolveGlowFader>("SolveGlowFader");

  // Lights.
  registry.Register<LightBlend>("LightBlend");
  registry.Register<LightBlendTrigger>("LightBlendTrigger");
  registry.Register<LightFlicker>("LightFlicker");
  registry.Register<LightQualityGate>("LightQualityGate");
  registry.Register<NoiseLight>("NoiseLight");

  // Savers of engine state.
  registry.Register<LayerSaver>("LayerSaver");
  registry.Register<LightSaver>("LightSaver");
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<LayerSaverState>("LayerSaverState");
  records.Register<LightSaverState>("LightSaverState");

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

  // GoopSurface itself registers with the rendering types.
  registry.Register<GoopBump>("GoopBump");
  registry.Register<GoopBoxPin>("GoopBoxPin");
  registry.Register<GoopRadiusPin>("GoopRadiusPin");
  registry.Register<GoopRipple>("GoopRipple");
  registry.Register<GoopRippleSpawner>("GoopRippleSpawner");
  registry.Register<GoopTouchItem>("GoopTouchItem");

  RegisterPostFxAndMotionTypes(registry);
}

}  // namespace cindral
