#include "game/frontend/GameOptions.h"

#include "engine/audio/AudioListener.h"

namespace cindral {

void GameOptions::ApplyVolume() const { engine::AudioListener::SetVolume(Volume()); }

}  // namespace cindral
