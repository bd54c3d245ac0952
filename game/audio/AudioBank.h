#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventData.h"

namespace cindral {

// A data asset grouping audio events under a mixer group and a time base that they inherit.
// Its name is the asset's name; references name it so.
class AudioBank : public engine::Object {
 public:
  using EventList = std::vector<engine::Ref<AudioEventData>>;

  AudioBank() = default;
  explicit AudioBank(std::string name) : Object(std::move(name)) {}

  engine::AudioMixerGroup* MixerGroup() const { return mixer_group_.Get(); }
  void SetMixerGroup(engine::AudioMixerGroup* group) { mixer_group_ = group; }
  bool UseScaledTime() const { return use_scaled_time_; }
  void SetUseScaledTime(bool scaled) { use_scaled_time_ = scaled; }
  const EventList& Events() const { return events_; }
  void SetEvents(EventList events) { events_ = std::move(events); }

  // Rebuilds the map of events by name (events that share a name stay together, in list
  // order) and stamps each event with this bank, which resets its play gate.
  void BuildEventMap();
  bool HasEventMap() const { return event_map_.has_value(); }
  // The events under the name; empty when there are none (or the map was never built).
  EventList FindEvent(const std::string& name) const;

  static void RegisterType(engine::TypeBuilder<AudioBank>& t);

 private:
  engine::Ref<engine::AudioMixerGroup> mixer_group_;
  bool use_scaled_time_ = true;
  EventList events_;
  std::optional<std::map<std::string, EventList>> event_map_;
};

}  // namespace cindral
