/*
 * Validates custom events and records them in a module of the current World. CustomEvent appends
 * to the list that Events exposes, and the enabled flag gates recording only. Without a World
 * nothing is recorded and the queries return harmless defaults.
 */
#include "engine/native/Analytics.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class AnalyticsState : public WorldModule {
 public:
  bool enabled = true;
  std::vector<Analytics::Event> events;
};

// Events returns a reference, so its answer without a World must outlive the call.
const std::vector<Analytics::Event> kNoEvents;

}  // namespace

AnalyticsResult Analytics::CustomEvent(const std::string& name, const EventData& data) {
  World* world = World::Current();
  // The order of checks decides the result: a disabled state wins over bad data and logs no
  // warning.
  if (world == nullptr) return AnalyticsResult::kNotInitialized;
  AnalyticsState& state = world->Module<AnalyticsState>();
  if (!state.enabled) return AnalyticsResult::kAnalyticsDisabled;
  if (name.empty()) {
    Log::Warning("Analytics: a custom event needs a name");
    return AnalyticsResult::kInvalidData;
  }
  // Ten parameters pass and eleven fail; a rejected event is dropped whole, not cut short.
  if (data.size() > kMaxParameters) {
    Log::Warning(Str("Analytics: the event '", name, "' has ", data.size(), " parameters; at most ",
                     kMaxParameters, " are taken"));
    return AnalyticsResult::kTooManyItems;
  }
  state.events.push_back({name, data});
  return AnalyticsResult::kOk;
}

void Analytics::SetEnabled(bool enabled) {
  if (World* world = World::Current()) world->Module<AnalyticsState>().enabled = enabled;
}

bool Analytics::Enabled() {
  World* world = World::Current();
  return world != nullptr && world->Module<AnalyticsState>().enabled;
}

// The reference is to the live list: later events show up in it, and adding one may move the
// elements, so don't hold on to references to single events.
const std::vector<Analytics::Event>& Analytics::Events() {
  World* world = World::Current();
  return world != nullptr ? world->Module<AnalyticsState>().events : kNoEvents;
}

}  // namespace engine
