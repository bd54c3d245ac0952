/*
 * Passes a named event on to the current audio manager as a one-shot. The short forms fill in 1
 * for volume and pitch and call the scaled forms, where the names and the manager are checked.
 * When either check fails the call returns silently, and the finished callback is dropped without
 * being run.
 */
#include "game/audio/AudioEventReference.h"

#include "engine/base/StringUtil.h"
#include "game/audio/AudioManager.h"

namespace cindral {

int AudioEventReference::GetHashCode() const {
  if (!IsValid()) return -1;
  // Exclusive or ignores order, so "A/B" and "B/A" share a hash. The localised flag is left out
  // too: references that differ only in it collide but still compare unequal, while equal
  // references hash alike, as hashed containers need.
  size_t hash = std::hash<std::string>{}(bank_name) ^ std::hash<std::string>{}(event_name);
  return static_cast<int>(hash);
}

std::string AudioEventReference::ToString() const {
  return engine::Str(bank_name, "/", event_name, localised ? " (localised)" : "");
}

void AudioEventReference::PlayAttached(engine::Transform* parent,
                                       AudioFinishedCallback on_finished) const {
  PlayAttachedScaled(parent, std::move(on_finished), 1.0f, 1.0f);
}

void AudioEventReference::PlayAttachedScaled(engine::Transform* parent,
                                             AudioFinishedCallback on_finished, float volume,
                                             float pitch) const {
  if (!IsValid()) return;
  AudioManager* manager = AudioManager::Instance();
  if (manager == nullptr) return;
  manager->PlayAttachedScaled(*this, parent, std::move(on_finished), volume, pitch);
}

void AudioEventReference::PlayAt(AudioFinishedCallback on_finished,
                                 const engine::Vector3& position) const {
  PlayAtScaled(std::move(on_finished), 1.0f, 1.0f, position);
}

void AudioEventReference::PlayAtScaled(AudioFinishedCallback on_finished, float volume, float pitch,
                                       const engine::Vector3& position) const {
  if (!IsValid()) return;
  AudioManager* manager = AudioManager::Instance();
  if (manager == nullptr) return;
  manager->PlayAtScaled(*this, std::move(on_finished), volume, pitch, position);
}

void AudioEventReference::RegisterStruct(engine::StructBuilder<AudioEventReference>& b) {
  b.Field("Localised", &AudioEventReference::localised)
      .Field("BankName", &AudioEventReference::bank_name)
      .Field("EventName", &AudioEventReference::event_name);
}

}  // namespace cindral
