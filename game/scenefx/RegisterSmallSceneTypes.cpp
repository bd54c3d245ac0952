#include "game/scenefx/RegisterSmallSceneTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/AngleRendererSwitch.h"
#include "game/scenefx/ChildEffectCleaner.h"
#include "game/scenefx/ColliderSuspender.h"
#include "game/scenefx/CopyLocalRotation.h"
#include "game/scenefx/CopyLocalTransform.h"
#include "game/scenefx/CullingMaskSetter.h"
#include "game/scenefx/DepthOfFieldParticleStopper.h"
#include "game/scenefx/DirectionMarker.h"
#include "game/scenefx/FacePrefabSpawner.h"
#include "game/scenefx/FrameTimeSettings.h"
#include "game/scenefx/GraphicsDeviceSwitch.h"
#include "game/scenefx/LayerSetter.h"
#include "game/scenefx/LocalOffsetToggle.h"
#include "game/scenefx/MarkerComponentA.h"
#include "game/scenefx/MarkerComponentB.h"
#include "game/scenefx/ParticleAutoDestroy.h"
#include "game/scenefx/ParticleSequencer.h"
#include "game/scenefx/PresetValues.h"
#include "game/scenefx/PuzzleColliderLink.h"
#include "game/scenefx/QualityGatedDestroyer.h"
#include "game/scenefx/RayBeamMarkers.h"
#include "game/scenefx/RotatableAngleLock.h"
#include "game/scenefx/RotatableStoppedEvent.h"
#include "game/scenefx/ShaderTransformVectors.h"
#include "game/scenefx/StartParent.h"
#include "game/scenefx/SubSceneStateCache.h"
#include "game/scenefx/SubSceneStateRestorer.h"
#include "game/scenefx/TagTriggerCounter.h"
#include "game/scenefx/TargetDestroyer.h"
#include "game/scenefx/TexturePropertyAsset.h"
#include "game/scenefx/nodes/DevSaveNode.h"

namespace cindral {

void RegisterSmallSceneTypes(engine::TypeRegistry& registry) {
  // Layers, colliders and rotating items.
  registry.Register<LayerSetter>("LayerSetter");
  registry.Register<MarkerComponentA>("MarkerComponentA");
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
  registry.Register<DevSaveNode>("DevSaveNode");

  // The sub-scene state cache.
  registry.Register<SubSceneStateCache>("SubSceneStateCache");
  registry.Register<SubSceneStateRestorer>("SubSceneStateRestorer");
  SavedStateRegistry::Global().Register<SubSceneStateCacheState>("SubSceneStateCacheState");
}

}  // namespace cindral
