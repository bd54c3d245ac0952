/*
 * Gathers the scene-effect registrations behind one entry point, so a caller hands over a single
 * type registry and receives the components of nine helper functions as well as those listed here.
 * Control runs straight from top to bottom with no branches, and the helper calls sit among the
 * direct registrations. Component types go into the registry that was passed in, while saved-state
 * records go into the shared one returned by SavedStateRegistry::Global(). Records entered here
 * take the name of their class plus the suffix State.
 */
#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/RegisterAnimationFxTypes.h"
#include "game/scenefx/RegisterGadgetTypes.h"
#include "game/scenefx/RegisterMechanismFxTypes.h"
#include "game/scenefx/RegisterObservatoryTypes.h"
#include "game/scenefx/RegisterPropMachineTypes.h"
#include "game/scenefx/RegisterScreenHudTypes.h"
#include "game/scenefx/RegisterSmallSceneTypes.h"
#include "game/scenefx/RegisterViewTypes.h"
#include "game/scenefx/animation/RandomIdleAnimation.h"
#include "game/scenefx/beams/BeamHitGlow.h"
#include "game/scenefx/itemparts/AITouchInterface.h"
#include "game/scenefx/lights/EnvironmentSwitcher.h"
#include "game/scenefx/lights/EnvironmentSwitcherState.h"
#include "game/scenefx/lights/LightBlend.h"
#include "game/scenefx/lights/LightBlendTrigger.h"
#include "game/scenefx/lights/LightFlicker.h"
#include "game/scenefx/lights/LightGroupSwitcher.h"
#include "game/scenefx/lights/LightIntensityProperty.h"
#include "game/scenefx/lights/LightSaver.h"
#include "game/scenefx/lights/NoiseLight.h"
#include "game/scenefx/liquids/GoopBoxPin.h"
#include "game/scenefx/liquids/GoopBump.h"
#include "game/scenefx/liquids/GoopRadiusPin.h"
#include "game/scenefx/liquids/GoopRipple.h"
#include "game/scenefx/liquids/GoopRippleSpawner.h"
#include "game/scenefx/liquids/GoopTouchItem.h"
#include "game/scenefx/liquids/WaterRippleSurface.h"
#include "game/scenefx/materials/ChildMaterialRamp.h"
#include "game/scenefx/materials/DistanceMaterialFloat.h"
#include "game/scenefx/materials/GraphicColourAnimator.h"
#include "game/scenefx/materials/GraphicMaterialValueAnimator.h"
#include "game/scenefx/materials/MaterialAnimatorBase.h"
#include "game/scenefx/materials/MaterialFlicker.h"
#include "game/scenefx/materials/MaterialFloatProperty.h"
#include "game/scenefx/materials/MaterialPlanePublisher.h"
#include "game/scenefx/materials/MaterialPropertyAnimator.h"
#include "game/scenefx/materials/MaterialPropertyDriver.h"
#include "game/scenefx/materials/MaterialSinePulse.h"
#include "game/scenefx/materials/MaterialValueAnimator.h"
#include "game/scenefx/materials/MaterialValueBehaviour.h"
#include "game/scenefx/materials/MultiMaterialValueAnimator.h"
#include "game/scenefx/materials/RendererMaterialFader.h"
#include "game/scenefx/materials/RotationShaderVector.h"
#include "game/scenefx/materials/ScaleToShaderFloats.h"
#include "game/scenefx/materials/SharedMaterialValueAnimator.h"
#include "game/scenefx/materials/SolveGlowFader.h"
#include "game/scenefx/meshes/BlendShapeAnimator.h"
#include "game/scenefx/meshes/BlendShapeSaver.h"
#include "game/scenefx/meshes/BlendShapeSaverState.h"
#include "game/scenefx/meshes/GameObjectSpawner.h"
#include "game/scenefx/meshes/HaloShell.h"
#include "game/scenefx/meshes/HierarchyCopier.h"
#include "game/scenefx/meshes/HierarchyFixup.h"
#include "game/scenefx/meshes/MeshVertexCopier.h"
#include "game/scenefx/meshes/ScaledPlanarUvs.h"
#include "game/scenefx/motion/JitterRotator.h"
#include "game/scenefx/motion/LocalTranslationDrivenLocalTranslation.h"
#include "game/scenefx/motion/MemberNoiseDriver.h"
#include "game/scenefx/motion/MotionAlternator.h"
#include "game/scenefx/motion/SmoothLookAt.h"
#include "game/scenefx/motion/ViewAngleMotionDriver.h"
#include "game/scenefx/observatory/GizmoPath.h"
#include "game/scenefx/observatory/MovingCameraRig.h"
#include "game/scenefx/quality/DofLevelMaterialSwapper.h"
#include "game/scenefx/quality/LightQualityGate.h"
#include "game/scenefx/quality/MobileCameraPose.h"
#include "game/scenefx/scene/EffectGroupToggle.h"
#include "game/scenefx/scene/LayerSaver.h"
#include "game/scenefx/screen/CanvasGroupResizeFader.h"
#include "game/scenefx/screen/GLScreenOverlay.h"
#include "game/scenefx/screen/OverlayCameraHook.h"
#include "game/scenefx/textures/FlipbookMaterial.h"
#include "game/scenefx/textures/MaterialMatrixRotator.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"
#include "game/scenefx/textures/MaterialTextureToggle.h"
#include "game/scenefx/textures/ResourceTextureLoader.h"
#include "game/scenefx/textures/TextureOffsetAnimator.h"
#include "game/scenefx/textures/TextureSheetAnimator.h"
#include "game/scenefx/views/CameraDistanceScaler.h"
#include "game/scenefx/views/CameraFacingBillboard.h"
#include "game/scenefx/views/CullingMaskFollower.h"
#include "game/scenefx/views/ParticleSizeByDistance.h"
#include "game/scenefx/views/ScriptedMover.h"
#include "game/scenefx/views/SkyboxFollow.h"

namespace cindral {

// Meant to run once per registry: no flag records an earlier call, and a repeat would enter the
// components and the global state records again. Passing a different registry does not redirect
// the state records, which go to Global() either way.
void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  // The first six helpers run before the direct registrations. RegisterAnimationFxTypes in turn
  // calls RegisterSceneFxNodeTypes, so the node types arrive two levels down, through this one
  // line.
  RegisterAnimationFxTypes(registry);
  RegisterGadgetTypes(registry);
  RegisterMechanismFxTypes(registry);
  RegisterScreenHudTypes(registry);
  RegisterSmallSceneTypes(registry);
  RegisterViewTypes(registry);
  registry.Register<EffectGroupToggle>("EffectGroupToggle");
  registry.Register<HierarchyFixup>("HierarchyFixup");

  // Float targets and what drives them.
  registry.Register<MaterialAnimatorBase>("MaterialAnimatorBase");
  registry.Register<MaterialFloatProperty>("MaterialFloatProperty");
  // Grouped with the material float property and not with the lights below, although its header
  // lives in the lights folder.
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
  // The ampersand matters: the entries must land in the shared registry, and without it the lines
  // below would work on a local copy, or fail to compile if copying is disabled.
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<LayerSaverState>("LayerSaverState");
  records.Register<LightSaverState>("LightSaverState");
  // ScriptedMover gets a state record here with no component entry beside it in this function,
  // unlike LayerSaver and LightSaver, which are entered as both.
  records.Register<ScriptedMoverState>("ScriptedMoverState");

  registry.Register<RotationShaderVector>("RotationShaderVector");
  registry.Register<ScaledPlanarUvs>("ScaledPlanarUvs");
  registry.Register<ScaleToShaderFloats>("ScaleToShaderFloats");
  // Types from the beams folder are spread over several functions: the relay, reflector and tracer
  // come from RegisterGadgetTypes, LaserBeam from RegisterMechanismFxTypes, and the marker types
  // from RegisterSmallSceneTypes.
  registry.Register<BeamHitGlow>("BeamHitGlow");
  registry.Register<CanvasGroupResizeFader>("CanvasGroupResizeFader");
  // One call split over two lines; the string on the second has to change together with the
  // template argument if the class is renamed.
  registry.Register<LocalTranslationDrivenLocalTranslation>(
      "LocalTranslationDrivenLocalTranslation");

  registry.Register<CullingMaskFollower>("CullingMaskFollower");
  registry.Register<CameraDistanceScaler>("CameraDistanceScaler");
  registry.Register<ParticleSizeByDistance>("ParticleSizeByDistance");
  registry.Register<CameraFacingBillboard>("CameraFacingBillboard");

  registry.Register<RendererMaterialFader>("RendererMaterialFader");
  registry.Register<MaterialSinePulse>("MaterialSinePulse");
  registry.Register<ChildMaterialRamp>("ChildMaterialRamp");
  registry.Register<MaterialPlanePublisher>("MaterialPlanePublisher");

  registry.Register<MaterialValueBehaviour>("MaterialValueBehaviour");
  // The base MaterialValueAnimator is registered with the puzzles that drive it.
  registry.Register<MaterialValueAnimator2>("MaterialValueAnimator2");
  // Each number names a separate class and needs its own line, because a template argument is
  // fixed at compile time and a runtime loop from 2 to 8 could not supply it. A further class with
  // the suffix 9 would need its own Register line and its own string.
  registry.Register<MaterialValueAnimator3>("MaterialValueAnimator3");
  registry.Register<MaterialValueAnimator4>("MaterialValueAnimator4");
  registry.Register<MaterialValueAnimator5>("MaterialValueAnimator5");
  registry.Register<MaterialValueAnimator6>("MaterialValueAnimator6");
  registry.Register<MaterialValueAnimator7>("MaterialValueAnimator7");
  registry.Register<MaterialValueAnimator8>("MaterialValueAnimator8");
  // In this family the unnumbered class is entered too, giving five entries: the plain one and 2
  // to 5.
  registry.Register<GraphicMaterialValueAnimator>("GraphicMaterialValueAnimator");
  registry.Register<GraphicMaterialValueAnimator2>("GraphicMaterialValueAnimator2");
  registry.Register<GraphicMaterialValueAnimator3>("GraphicMaterialValueAnimator3");
  registry.Register<GraphicMaterialValueAnimator4>("GraphicMaterialValueAnimator4");
  registry.Register<GraphicMaterialValueAnimator5>("GraphicMaterialValueAnimator5");
  // Four entries, the plain one and 2 to 4. The highest suffix differs between the families, so a
  // number entered for one may have no entry for another: there is a Graphic variant 5 above but
  // no Multi variant 5.
  registry.Register<MultiMaterialValueAnimator>("MultiMaterialValueAnimator");
  registry.Register<MultiMaterialValueAnimator2>("MultiMaterialValueAnimator2");
  registry.Register<MultiMaterialValueAnimator3>("MultiMaterialValueAnimator3");
  registry.Register<MultiMaterialValueAnimator4>("MultiMaterialValueAnimator4");
  // Seven entries, the plain one and 2 to 7, which brings the four numbered families to 7 + 5 + 4
  // + 7 = 23 registrations in this function.
  registry.Register<SharedMaterialValueAnimator>("SharedMaterialValueAnimator");
  registry.Register<SharedMaterialValueAnimator2>("SharedMaterialValueAnimator2");
  registry.Register<SharedMaterialValueAnimator3>("SharedMaterialValueAnimator3");
  registry.Register<SharedMaterialValueAnimator4>("SharedMaterialValueAnimator4");
  registry.Register<SharedMaterialValueAnimator5>("SharedMaterialValueAnimator5");
  registry.Register<SharedMaterialValueAnimator6>("SharedMaterialValueAnimator6");
  registry.Register<SharedMaterialValueAnimator7>("SharedMaterialValueAnimator7");
  registry.Register<MaterialPropertyDriver>("MaterialPropertyDriver");
  // Colour is spelt with a u in the class and the string alike, and the string has to keep that
  // spelling to go on matching the class.
  registry.Register<GraphicColourAnimator>("GraphicColourAnimator");
  registry.Register<TextureOffsetAnimator>("TextureOffsetAnimator");
  registry.Register<DistanceMaterialFloat>("DistanceMaterialFloat");
  registry.Register<TextureSheetAnimator>("TextureSheetAnimator");
  registry.Register<FlipbookMaterial>("FlipbookMaterial");
  registry.Register<MaterialFlicker>("MaterialFlicker");
  registry.Register<WaterRippleSurface>("WaterRippleSurface");
  registry.Register<MaterialMatrixRotator>("MaterialMatrixRotator");
  registry.Register<MaterialPropertyAnimator>("MaterialPropertyAnimator");
  registry.Register<GameObjectSpawner>("GameObjectSpawner");

  registry.Register<DofLevelMaterialSwapper>("DofLevelMaterialSwapper");
  registry.Register<MobileCameraPose>("MobileCameraPose");

  registry.Register<JitterRotator>("JitterRotator");
  // The record for the component just above. Neither call names the other's type, so removing or
  // renaming JitterRotator means dealing with both lines.
  SavedStateRegistry::Global().Register<JitterRotatorState>("JitterRotatorState");

  registry.Register<HaloShell>("HaloShell");
  // The observatory's path nodes and the camera rig that travels them.
  registry.Register<GizmoPath>("GizmoPath");
  registry.Register<MovingCameraRig>("MovingCameraRig");
  // RegisterObservatoryTypes does not list GizmoPath or MovingCameraRig, although their headers
  // share its folder, so the two lines above are what brings them in. GizmoPathPoint has already
  // been entered by RegisterGadgetTypes near the top.
  RegisterObservatoryTypes(registry);
  registry.Register<MeshVertexCopier>("MeshVertexCopier");
  registry.Register<HierarchyCopier>("HierarchyCopier");

  // Adds thirteen components and one more global state record, FogFXState.
  RegisterPostFxAndMotionTypes(registry);

  // GoopSurface itself registers with the rendering types.
  registry.Register<GoopBump>("GoopBump");
  registry.Register<GoopBoxPin>("GoopBoxPin");
  registry.Register<GoopRadiusPin>("GoopRadiusPin");
  registry.Register<GoopRipple>("GoopRipple");
  registry.Register<GoopRippleSpawner>("GoopRippleSpawner");
  registry.Register<GoopTouchItem>("GoopTouchItem");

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
  // An enum needs its values spelled out, because C++ gives no list of enumerator names at run
  // time. The strings drop the leading k, so "Preset3" stands for EnvironmentPresetId::kPreset3. A
  // value added to the enum has to be added to this list by hand; the compiler does not report one
  // that is left out.
  registry.RegisterEnum<EnvironmentPresetId>("EnvironmentPresetId",
                                             {{"Start", EnvironmentPresetId::kStart},
                                              {"Preset1", EnvironmentPresetId::kPreset1},
                                              {"Preset2", EnvironmentPresetId::kPreset2},
                                              {"Preset3", EnvironmentPresetId::kPreset3},
                                              {"Preset4", EnvironmentPresetId::kPreset4}});
  registry.Register<EnvironmentSwitcher>("EnvironmentSwitcher");
  SavedStateRegistry::Global().Register<EnvironmentSwitcherState>("EnvironmentSwitcherState");
  registry.Register<BlendShapeAnimator>("BlendShapeAnimator");
  registry.Register<BlendShapeSaver>("BlendShapeSaver");
  // Of the two blend shape components, the saver is the one with a state record; the animator has
  // a component entry alone.
  SavedStateRegistry::Global().Register<BlendShapeSaverState>("BlendShapeSaverState");
  // The last helper adds nine components and three more global records.
  RegisterPropMachineTypes(registry);
}

}  // namespace cindral
