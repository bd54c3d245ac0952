#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/scenefx/TimedClipPlayer.h"

namespace cindral {

void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  // Animation and its sounds.
  registry.Register<TimedClipPlayer>("TimedClipPlayer");
}

}  // namespace cindral
