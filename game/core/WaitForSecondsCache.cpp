#include "game/core/WaitForSecondsCache.h"

#include <cmath>
#include <map>

#include "engine/base/Log.h"

namespace cindral {

namespace {
// Node-based, so a reference handed out stays valid as the cache grows.
std::map<float, engine::WaitForSeconds>& Waits() {
  static std::map<float, engine::WaitForSeconds> waits;
  return waits;
}
}  // namespace

const engine::WaitForSeconds& WaitForSecondsCache::Get(float seconds) {
  if (std::isnan(seconds)) {
    // A NaN key would break the map's ordering.
    engine::Log::Error("WaitForSecondsCache.Get was asked for NaN seconds; waiting 0");
    seconds = 0.0f;
  }
  auto& waits = Waits();
  auto it = waits.find(seconds);
  if (it == waits.end()) it = waits.emplace(seconds, engine::WaitForSeconds{seconds}).first;
  return it->second;
}

const engine::WaitForEndOfFrame& WaitForSecondsCache::EndOfFrame() {
  static const engine::WaitForEndOfFrame wait;
  return wait;
}

int WaitForSecondsCache::Size() { return static_cast<int>(Waits().size()); }

}  // namespace cindral
