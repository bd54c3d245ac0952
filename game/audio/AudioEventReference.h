#pragma once

#include <functional>
#include <string>

#include "engine/base/FieldInfo.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace cindral {

// Called once when a one-shot has finished. Callers that need several chain them in one.
using AudioFinishedCallback = std::function<void()>;

// Names an audio event by bank and event name; the audio manager resolves it at play time
// against the banks registered then, so a reference sounds only while its bank is loaded. A
// value: copied wherever it is stored or passed. The default is the empty reference.
struct AudioEventReference {
  // Put between an event name and the language code of a localised reference.
  static constexpr const char* kLanguageSeparator = "_";

  // Append the current language's code to the event name when resolving (except under the
  // default language).
  bool localised = false;
  std::string bank_name;
  std::string event_name;

  AudioEventReference() = default;
  AudioEventReference(std::string bank, std::string event, bool localised_name = false)
      : localised(localised_name), bank_name(std::move(bank)), event_name(std::move(event)) {}

  // Both names are set.
  bool IsValid() const { return !bank_name.empty() && !event_name.empty(); }
  // Equal names (ordinal) and the same localised flag.
  friend bool operator==(const AudioEventReference&, const AudioEventReference&) = default;
  // -1 for a reference that is not valid; else the names' hashes combined.
  int GetHashCode() const;
  // "bank/event" (with " (localised)"), for logs.
  std::string ToString() const;

  // One-shots through the audio manager; nothing when the reference is not valid or there is
  // no manager. A null parent plays the sound two-dimensionally.
  void PlayAttached(engine::Transform* parent, AudioFinishedCallback on_finished = {}) const;
  void PlayAttachedScaled(engine::Transform* parent, AudioFinishedCallback on_finished,
                          float volume, float pitch) const;
  void PlayAt(AudioFinishedCallback on_finished, const engine::Vector3& position) const;
  void PlayAtScaled(AudioFinishedCallback on_finished, float volume, float pitch,
                    const engine::Vector3& position) const;

  static void RegisterStruct(engine::StructBuilder<AudioEventReference>& b);
};

}  // namespace cindral
