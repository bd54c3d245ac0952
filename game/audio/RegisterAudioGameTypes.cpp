/*
 * Makes the audio types known by name, in two places: assets and components go into the registry
 * passed in, saved states into the global SavedStateRegistry.
 */
#include "game/audio/RegisterAudioGameTypes.h"

#include "game/audio/AmbientAudioManager.h"
#include "game/audio/AmbientAudioRequest.h"
#include "game/audio/AudioBank.h"
#include "game/audio/AudioBankLoader.h"
#include "game/audio/AudioByFaces.h"
#include "game/audio/AudioByTriggerBox.h"
#include "game/audio/AudioEventData.h"
#include "game/audio/AudioEventData_SelectRandom.h"
#include "game/audio/AudioEventData_StartAndLoop.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/AudioEventSourceDefaults.h"
#include "game/audio/AudioEventSourceSaver.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSourceFader.h"
#include "game/audio/AudioSourcePauser.h"
#include "game/audio/AudioSourcePropertyAnimator.h"
#include "game/audio/ItemMovementLoopSound.h"
#include "game/audio/SaveableAudioEventPlayer.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// Each type is paired with a string that equals its class name today but is a separate literal, so
// renaming a class does not change the name it is registered under. A new audio type needs its own
// line here and its header above, since Register is a template over the type.
void RegisterAudioGameTypes(engine::TypeRegistry& registry) {
  registry.Register<AudioEventData>("AudioEventData");
  registry.Register<AudioEventData_SelectRandom>("AudioEventData_SelectRandom");
  registry.Register<AudioEventData_StartAndLoop>("AudioEventData_StartAndLoop");
  registry.Register<AudioBank>("AudioBank");
  registry.Register<AudioEventSource>("AudioEventSource");
  registry.Register<AudioManager>("AudioManager");
  registry.Register<AmbientAudioManager>("AmbientAudioManager");
  registry.Register<AmbientAudioRequest>("AmbientAudioRequest");
  registry.Register<AudioBankLoader>("AudioBankLoader");
  registry.Register<AudioByFaces>("AudioByFaces");
  registry.Register<AudioByTriggerBox>("AudioByTriggerBox");
  registry.Register<AudioEventSourceSaver>("AudioEventSourceSaver");
  registry.Register<SaveableAudioEventPlayer>("SaveableAudioEventPlayer");
  registry.Register<AudioSourcePauser>("AudioSourcePauser");
  registry.Register<AudioSourceFader>("AudioSourceFader");
  registry.Register<AudioEventSourceDefaults>("AudioEventSourceDefaults");
  registry.Register<AudioSourcePropertyAnimator>("AudioSourcePropertyAnimator");
  registry.Register<ItemMovementLoopSound>("ItemMovementLoopSound");
  // The state types go to the process-wide registry whatever registry the caller passes, so a call
  // with a fresh local registry still touches shared state. They are registered in the same
  // function as AudioEventSourceSaver and SaveableAudioEventPlayer, so one call covers both the
  // components and the states named after them.
  SavedStateRegistry::Global().Register<AudioEventSourceSaverState>("AudioEventSourceSaverState");
  SavedStateRegistry::Global().Register<SaveableAudioEventPlayerState>(
      "SaveableAudioEventPlayerState");
}

}  // namespace cindral
