/*
 * Registers the scene mechanism components by name with the registry passed in, then hands the
 * same registry on to RegisterAreaTransitionTypes. Saved-state types take a separate path, to the
 * global SavedStateRegistry. A component is described by its own class, so a new one needs its
 * include and one line here.
 */
#include "game/mechanisms/scene/RegisterMechanismSceneTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/scene/AnimatorIntSaver.h"
#include "game/mechanisms/scene/ChainLink.h"
#include "game/mechanisms/scene/ChainParticle.h"
#include "game/mechanisms/scene/CircleMover.h"
#include "game/mechanisms/scene/GizmoMarker.h"
#include "game/mechanisms/scene/LevelValue.h"
#include "game/mechanisms/scene/ParentFollower.h"
#include "game/mechanisms/scene/PlanetaryCog.h"
#include "game/mechanisms/scene/RandomClipPlayer.h"
#include "game/mechanisms/scene/RegisterAreaTransitionTypes.h"
#include "game/mechanisms/scene/RandomIntervalAudio.h"
#include "game/mechanisms/scene/RandomToggler.h"
#include "game/mechanisms/scene/RealTimeClock.h"
#include "game/mechanisms/scene/RotatableOccupancyLock.h"
#include "game/mechanisms/scene/RotationAudio.h"
#include "game/mechanisms/scene/RotationClickAudio.h"
#include "game/mechanisms/scene/RotationColliderSwitch.h"
#include "game/mechanisms/scene/RotationStepTrigger.h"
#include "game/mechanisms/scene/RotationTriggeredToggle.h"
#include "game/mechanisms/scene/RotationWithAudio.h"
#include "game/mechanisms/scene/SegmentGizmoPath.h"
#include "game/mechanisms/scene/SlideAudioEmitter.h"
#include "game/mechanisms/scene/SliderFlipTrigger.h"
#include "game/mechanisms/scene/SpinAudio.h"
#include "game/mechanisms/scene/VerletChain.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/scene/ListHolder.h"
#include "game/scenefx/audio/OneShotAudio.h"

namespace cindral {

void RegisterMechanismSceneTypes(engine::TypeRegistry& registry) {
  // The two scene props the watchers call, until their own folder registers them.
  registry.Register<ListHolder>("ListHolder");
  // If another function takes over these two types, both lines have to go in the same change, or
  // each name is registered twice.
  registry.Register<OneShotAudio>("OneShotAudio");

  // RotationAngleWatcher has no line here: it is a base class that declares no RegisterType of its
  // own.
  registry.Register<RotationStepTrigger>("RotationStepTrigger");
  registry.Register<RotationTriggeredToggle>("RotationTriggeredToggle");
  registry.Register<RotationColliderSwitch>("RotationColliderSwitch");
  // Fields and messages are not listed here; a class names them in its static RegisterType, as
  // RotationAudio does for its clip and its touch message.
  registry.Register<RotationAudio>("RotationAudio");
  registry.Register<RotationWithAudio>("RotationWithAudio");
  registry.Register<SpinAudio>("SpinAudio");
  registry.Register<CircleMover>("CircleMover");
  // Small movers and the level value that machines drive.
  registry.Register<GizmoMarker>("GizmoMarker");
  registry.Register<ParentFollower>("ParentFollower");
  registry.Register<LevelValue>("LevelValue");
  // Its Holders field refers to ListHolder components, which are registered at the top of this
  // function.
  registry.Register<RotatableOccupancyLock>("RotatableOccupancyLock");
  registry.Register<PlanetaryCog>("PlanetaryCog");
  registry.Register<RandomIntervalAudio>("RandomIntervalAudio");
  // The state goes to the global registry, not to the one passed in, and just ahead of the
  // component with the matching name.
  SavedStateRegistry::Global().Register<RandomClipPlayerState>("RandomClipPlayerState");
  registry.Register<RandomClipPlayer>("RandomClipPlayer");
  registry.Register<RandomToggler>("RandomToggler");
  registry.Register<SlideAudioEmitter>("SlideAudioEmitter");
  registry.Register<SliderFlipTrigger>("SliderFlipTrigger");
  registry.Register<SegmentGizmoPath>("SegmentGizmoPath");

  // The clock and the chain.
  registry.Register<RealTimeClock>("RealTimeClock");
  registry.Register<ChainParticle>("ChainParticle");
  registry.Register<ChainLink>("ChainLink");
  registry.Register<VerletChain>("VerletChain");

  // The same pairing as for RandomClipPlayer: state first, in the global registry, then the
  // component.
  SavedStateRegistry::Global().Register<AnimatorIntSaverState>("AnimatorIntSaverState");
  registry.Register<AnimatorIntSaver>("AnimatorIntSaver");
  registry.Register<RotationClickAudio>("RotationClickAudio");

  // Callers of this function get the area types as well; calling the other one too would register
  // those types twice.
  RegisterAreaTransitionTypes(registry);
}

}  // namespace cindral
