#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/mechanisms/driven/CogTrain.h"

namespace cindral {

// For movers that rest at one of a list of stops, each carrying the cog train it engages there
// (`Stop` has a `cog_train`). `current` is the mover's own saved index.
class CogTrainStops {
 public:
  template <class Stop>
  static bool Has(const std::vector<Stop>& stops, int index) {
    return index >= 0 && index < static_cast<int>(stops.size());
  }

  // Leaves the current stop (its train disengaged) for `index`; false, logged and unchanged, for
  // an index outside the stops.
  template <class Stop>
  static bool MoveTo(const std::vector<Stop>& stops, int& current, int index,
                     const engine::Component& mover) {
    if (!Has(stops, index)) {
      engine::Log::Error(engine::Str(mover.TypeName(), " '", mover.GetGameObject()->Name(), "': ",
                                     index, " is not one of its ", stops.size(), " stops; ignored"),
                         &mover);
      return false;
    }
    if (Has(stops, current)) stops[static_cast<size_t>(current)].cog_train.Disengage();
    current = index;
    return true;
  }

  // Rests on the current stop: every train disengaged, in stop order, then the current one
  // engaged. A restored index outside the stops falls back to the first (logged); false when
  // there are none.
  template <class Stop>
  static bool Settle(const std::vector<Stop>& stops, int& current, const engine::Component& mover) {
    if (!Has(stops, current)) {
      engine::Log::Error(
          engine::Str(mover.TypeName(), " '", mover.GetGameObject()->Name(), "': restored stop ",
                      current, " is not one of its ", stops.size(), "; back to the first"),
          &mover);
      current = 0;
      if (stops.empty()) return false;
    }
    for (const Stop& stop : stops) stop.cog_train.Disengage();
    stops[static_cast<size_t>(current)].cog_train.Engage();
    return true;
  }
};

}  // namespace cindral
