#include "game/mechanisms/scene/RegisterAreaTransitionTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemViewFromAngle.h"
#include "game/puzzles/families/PuzzleItemWeatherVane.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterAreaTransitionTypes(engine::TypeRegistry& registry) {
  registry.Register<PuzzleItemViewFromAngle>("PuzzleItemViewFromAngle");
  SavedStateRegistry::Global().Register<PuzzleItemWeatherVaneState>("PuzzleItemWeatherVaneState");
  registry.Register<PuzzleItemWeatherVane>("PuzzleItemWeatherVane");
}

}  // namespace cindral
