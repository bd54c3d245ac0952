#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Variant.h"

namespace engine {

enum class AnalyticsResult {
  kOk = 0,
  kNotInitialized = 1,
  kAnalyticsDisabled = 2,
  kTooManyItems = 3,
  kSizeLimitReached = 4,
  kTooManyRequests = 5,
  kInvalidData = 6,
  kUnsupportedPlatform = 7,
};

// Stand-in for the engine's analytics service: custom events are checked as the service
// checks them (a name, at most kMaxParameters entries) and recorded, never sent. Per World.
class Analytics {
 public:
  using EventData = std::vector<std::pair<std::string, Variant>>;
  struct Event {
    std::string name;
    EventData data;
  };

  Analytics() = delete;

  static constexpr size_t kMaxParameters = 10;

  static AnalyticsResult CustomEvent(const std::string& name, const EventData& data = {});
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // The events taken, in order.
  static const std::vector<Event>& Events();
};

}  // namespace engine
