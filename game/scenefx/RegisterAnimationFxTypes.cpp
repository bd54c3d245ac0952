#include "game/scenefx/RegisterAnimationFxTypes.h"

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
#include "game/scenefx/PausedAnimationDriver.h"
#include "game/scenefx/TimedClipPlayer.h"
#include "game/scenefx/nodes/RegisterSceneFxNodeTypes.h"

namespace cindral {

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
  RegisterSceneFxNodeTypes(registry);
}

}  // namespace cindral
