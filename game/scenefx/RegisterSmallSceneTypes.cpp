/*
 * Enters thirty-one small scene types into the caller's type registry, then one saved-state record
 * into the shared global registry. Control is a single straight run, and the groups serve the
 * reader alone: they have no effect on what is registered. Each component has one include above,
 * so adding or removing a type means touching both lists.
 */
#include "game/scenefx/RegisterSmallSceneTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/beams/DirectionMarker.h"
#include "game/scenefx/beams/RayBeamMarkers.h"
#include "game/scenefx/itemparts/AngleRendererSwitch.h"
#include "game/scenefx/itemparts/MarkerComponentB.h"
#include "game/scenefx/itemparts/PuzzleColliderLink.h"
#include "game/scenefx/itemparts/RotatableAngleLock.h"
#include "game/scenefx/itemparts/RotatableStoppedEvent.h"
#include "game/scenefx/materials/ShaderTransformVectors.h"
#include "game/scenefx/motion/CopyLocalRotation.h"
#include "game/scenefx/motion/CopyLocalTransform.h"
#include "game/scenefx/motion/LocalOffsetToggle.h"
#include "game/scenefx/motion/StartParent.h"
#include "game/scenefx/nodes/DevSaveNode.h"
#include "game/scenefx/quality/DepthOfFieldParticleStopper.h"
#include "game/scenefx/quality/GraphicsDeviceSwitch.h"
#include "game/scenefx/quality/QualityGatedDestroyer.h"
#include "game/scenefx/scene/ChildEffectCleaner.h"
#include "game/scenefx/scene/ColliderSuspender.h"
#include "game/scenefx/scene/FrameTimeSettings.h"
#include "game/scenefx/scene/LayerSetter.h"
#include "game/scenefx/scene/MarkerComponentA.h"
#include "game/scenefx/scene/ParticleAutoDestroy.h"
#include "game/scenefx/scene/ParticleSequencer.h"
#include "game/scenefx/scene/PresetValues.h"
#include "game/scenefx/scene/SubSceneStateCache.h"
#include "game/scenefx/scene/SubSceneStateRestorer.h"
#include "game/scenefx/scene/TagTriggerCounter.h"
#include "game/scenefx/scene/TargetDestroyer.h"
#include "game/scenefx/textures/TexturePropertyAsset.h"
#include "game/scenefx/views/CullingMaskSetter.h"
#include "game/scenefx/views/FacePrefabSpawner.h"

namespace cindral {

// The function reads nothing back and reports nothing, so a component left out of this list shows
// up neither as a compile error nor as a return value.
void RegisterSmallSceneTypes(engine::TypeRegistry& registry) {
  // Layers, colliders and rotating items.
  registry.Register<LayerSetter>("LayerSetter");
  registry.Register<MarkerComponentA>("MarkerComponentA");
  // The two marker components are separate classes from different folders, MarkerComponentA from
  // scene and MarkerComponentB from itemparts. Their names differ by one letter, so a copied line
  // needs both the template argument and the string changed.
  registry.Register<MarkerComponentB>("MarkerComponentB");
  registry.Register<PuzzleColliderLink>("PuzzleColliderLink");
  registry.Register<RotatableStoppedEvent>("RotatableStoppedEvent");
  registry.Register<TexturePropertyAsset>("TexturePropertyAsset");
  registry.Register<AngleRendererSwitch>("AngleRendererSwitch");
  registry.Register<ColliderSuspender>("ColliderSuspender");
  registry.Register<RotatableAngleLock>("RotatableAngleLock");
  registry.Register<ShaderTransformVectors>("ShaderTransformVectors");
  registry.Register<LocalOffsetToggle>("LocalOffsetToggle");

  // Transforms, cameras and faces.
  registry.Register<CopyLocalRotation>("CopyLocalRotation");
  // A separate class from CopyLocalRotation above, with an entry of its own; neither line stands
  // in for the other.
  registry.Register<CopyLocalTransform>("CopyLocalTransform");
  registry.Register<DirectionMarker>("DirectionMarker");
  registry.Register<RayBeamMarkers>("RayBeamMarkers");
  registry.Register<FrameTimeSettings>("FrameTimeSettings");
  registry.Register<CullingMaskSetter>("CullingMaskSetter");
  registry.Register<StartParent>("StartParent");
  registry.Register<FacePrefabSpawner>("FacePrefabSpawner");

  // One-way removers, triggers, particles and quality gates.
  registry.Register<ChildEffectCleaner>("ChildEffectCleaner");
  registry.Register<TargetDestroyer>("TargetDestroyer");
  registry.Register<TagTriggerCounter>("TagTriggerCounter");
  registry.Register<ParticleAutoDestroy>("ParticleAutoDestroy");
  registry.Register<ParticleSequencer>("ParticleSequencer");
  registry.Register<QualityGatedDestroyer>("QualityGatedDestroyer");
  registry.Register<DepthOfFieldParticleStopper>("DepthOfFieldParticleStopper");
  registry.Register<GraphicsDeviceSwitch>("GraphicsDeviceSwitch");
  registry.Register<PresetValues>("PresetValues");
  // DevSaveNode comes from the nodes folder but is registered here directly, not through
  // RegisterSceneFxNodeTypes.
  registry.Register<DevSaveNode>("DevSaveNode");

  // The sub-scene state cache.
  registry.Register<SubSceneStateCache>("SubSceneStateCache");
  registry.Register<SubSceneStateRestorer>("SubSceneStateRestorer");
  // State is the suffix for the record and the word also occurs inside the component's name, hence
  // SubSceneStateCacheState for SubSceneStateCache. The restorer has no record entered here. The
  // record goes to the global registry, so it is added whichever type registry was passed.
  SavedStateRegistry::Global().Register<SubSceneStateCacheState>("SubSceneStateCacheState");
}

}  // namespace cindral
