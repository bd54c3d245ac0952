/*
 * Gives a clip entry readable text, even when it has no clip.
 */
#include "game/audio/AudioClipEntry.h"

namespace cindral {

std::string AudioClipEntry::ToString() const {
  const engine::AudioClip* c = clip.Get();
  return c != nullptr ? c->Name() : std::string(kNoClipText);
}

}  // namespace cindral
