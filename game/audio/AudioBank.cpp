/*
 * Groups a bank's events by name for lookup and marks each event as belonging to the bank. Lookups
 * find nothing until the map has been built.
 */
#include "game/audio/AudioBank.h"

namespace cindral {

void AudioBank::BuildEventMap() {
  // Starts from an empty map, so that events since taken off the list drop out.
  event_map_.emplace();
  for (const auto& ref : events_) {
    AudioEventData* event = ref.Get();
    if (event == nullptr) continue;
    event->SetBank(Name());
    (*event_map_)[event->EventName()].emplace_back(event);
  }
}

AudioBank::EventList AudioBank::FindEvent(const std::string& name) const {
  if (!event_map_) return {};
  auto it = event_map_->find(name);
  return it != event_map_->end() ? it->second : EventList();
}

void AudioBank::RegisterType(engine::TypeBuilder<AudioBank>& t) {
  t.Field("MixerGroup", &AudioBank::mixer_group_)
      .Field("UseScaledTime", &AudioBank::use_scaled_time_)
      .Field("Events", &AudioBank::events_);
}

}  // namespace cindral
