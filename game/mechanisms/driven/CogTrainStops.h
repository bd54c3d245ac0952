#pragma once

#include <vector>

#include "game/mechanisms/driven/CogTrain.h"

namespace cindral {

// For movers that rest at one of a list of stops, each carrying the cog train it engages there.
class CogTrainStops {
 public:
  // Every stop's train disengaged, in stop order, then the train of `index` engaged.
  template <class Stop>
  static void EngageOnly(const std::vector<Stop>& stops, int index) {
    for (const Stop& stop : stops) stop.cog_train.Disengage();
    stops[static_cast<size_t>(index)].cog_train.Engage();
  }
};

}  // namespace cindral
