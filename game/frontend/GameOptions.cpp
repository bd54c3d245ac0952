/*
 * Keeps the volume step in range when it is set, and passes the resulting volume to the global
 * audio listener.
 */
#include "game/frontend/GameOptions.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"

namespace cindral {

void GameOptions::SetVolume(int step) { volume_step = std::clamp(step, 0, 10); }

void GameOptions::ApplyVolume() const { engine::AudioListener::SetVolume(ListenerVolume()); }

}  // namespace cindral
