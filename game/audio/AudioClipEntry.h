#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"

namespace cindral {

// One clip of an audio event with its own volume and pitch multipliers.
struct AudioClipEntry {
  // The text of an entry without a clip.
  static constexpr const char* kNoClipText = "<no clip>";

  engine::Ref<engine::AudioClip> clip;
  float volume = 1.0f;  // multiplies the event's volume
  float pitch = 1.0f;   // multiplies the event's pitch

  // The clip's name, or kNoClipText.
  std::string ToString() const;

  static void RegisterStruct(engine::StructBuilder<AudioClipEntry>& b) {
    b.Field("Clip", &AudioClipEntry::clip)
        .Field("Volume", &AudioClipEntry::volume)
        .Field("Pitch", &AudioClipEntry::pitch);
  }
};

}  // namespace cindral
