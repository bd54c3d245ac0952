/*
 * Enters animation-related component types into the caller's type registry, pairing each class
 * with a string that spells its name, then passes the same registry on to the scene node
 * registration.
 */
#include "game/scenefx/RegisterAnimationFxTypes.h"

#include "game/scenefx/animation/AnimEventPlayClip.h"
#include "game/scenefx/animation/AnimEventPlayMultiClips.h"
#include "game/scenefx/animation/AnimEventPlayRandomClip.h"
#include "game/scenefx/animation/AnimEventSound.h"
#include "game/scenefx/animation/AnimEventTriggerAnim.h"
#include "game/scenefx/animation/AnimationCameraShake.h"
#include "game/scenefx/animation/AnimationClipHolder.h"
#include "game/scenefx/animation/AnimationFinishWatcher.h"
#include "game/scenefx/animation/AnimationMessageRelay.h"
#include "game/scenefx/animation/AnimationPauseResume.h"
#include "game/scenefx/animation/AnimationTimeOffset.h"
#include "game/scenefx/animation/PausedAnimationDriver.h"
#include "game/scenefx/animation/TimedClipPlayer.h"
#include "game/scenefx/nodes/RegisterSceneFxNodeTypes.h"
#include "game/scenefx/scene/ActiveToggle.h"

namespace cindral {

// Nothing is returned and no flag records an earlier call, so a second call on the same registry
// repeats the whole list. Adding a component takes an include and one Register line; the compiler
// does not compare the string with the class, so the two have to be kept equal by hand.
void RegisterAnimationFxTypes(engine::TypeRegistry& registry) {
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
  // The node types come in through this nested call, so a caller that also ran
  // RegisterSceneFxNodeTypes directly would register them twice.
  RegisterSceneFxNodeTypes(registry);
}

}  // namespace cindral
