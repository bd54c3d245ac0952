/*
 * Registers the display's level and value pairs as named fields on the behaviour base.
 */
#include "game/puzzles/items/NoiseRotorDisplay.h"

namespace cindral {

void NoiseRotorDisplay::RegisterType(engine::TypeBuilder<NoiseRotorDisplay>& t) {
  t.Base<engine::Behaviour>()
      .Field("Level", &NoiseRotorDisplay::level_)
      .Field("Entries", &NoiseRotorDisplay::entries_);
}

}  // namespace cindral
