/*
 * Enters the audio library's enums and classes in a TypeRegistry, pairing each C++ type with a
 * text name.
 */
#include "engine/audio/RegisterAudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  // Each pair ties a spelling to an enumerator, so reordering the enumerators does not change what
  // a name means.
  registry.RegisterEnum<AudioRolloffMode>("AudioRolloffMode",
                                          {{"Logarithmic", AudioRolloffMode::kLogarithmic},
                                           {"Linear", AudioRolloffMode::kLinear},
                                           {"Custom", AudioRolloffMode::kCustom}});
  registry.RegisterEnum<AudioMixerUpdateMode>(
      "AudioMixerUpdateMode", {{"Normal", AudioMixerUpdateMode::kNormal},
                               {"UnscaledTime", AudioMixerUpdateMode::kUnscaledTime}});
  // The name is a literal of its own: renaming the C++ class leaves it as it was, while editing
  // the literal changes the registered name.
  registry.Register<AudioClip>("AudioClip");
  registry.Register<AudioMixerGroup>("AudioMixerGroup");
  registry.Register<AudioMixerSnapshot>("AudioMixerSnapshot");
  registry.Register<AudioMixer>("AudioMixer");
  registry.Register<AudioSource>("AudioSource");
  registry.Register<AudioListener>("AudioListener");
}

}  // namespace engine
