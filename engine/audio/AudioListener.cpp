/*
 * Gives static access to the volume and pause that the current world's AudioSystem holds; the
 * listener component stores neither. Getters fall back to 1 and false when there is no world or no
 * audio system.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"

namespace engine {

float AudioListener::Volume() {
  World* world = World::Current();
  const AudioSystem* system = world != nullptr ? world->FindModule<AudioSystem>() : nullptr;
  return system != nullptr ? system->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  // Clamping cannot turn NaN into a usable volume, so it is refused first and the old volume
  // stays. Finite values are clamped instead: 1.5 becomes 1.
  if (!std::isfinite(volume)) {
    Log::Error(Str("AudioListener: the volume ", volume, " is not a number; ignored"));
    return;
  }
  if (AudioSystem* system = AudioSystem::Current())
    system->SetListenerVolume(Mathf::Clamp01(volume));
}

bool AudioListener::Pause() {
  World* world = World::Current();
  const AudioSystem* system = world != nullptr ? world->FindModule<AudioSystem>() : nullptr;
  return system != nullptr && system->ListenerPaused();
}

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetListenerPaused(paused);
}

void AudioListener::RegisterType(TypeBuilder<AudioListener>& t) { t.Base<Behaviour>(); }

}  // namespace engine
