#pragma once

#include "game/levels/LevelSkeleton.h"

// Level data that the garden's graphs share: a name here is looked up by more than one of them,
// so it must stay one text across the graphs.
namespace cindral::levels::garden {

// The garden's sub-level, as the area events carry it.
inline constexpr const char* kGardenScene = "Garden";
// The object carrying the game controller; every garden graph finds it by this name.
inline constexpr const char* kControllerObject = LevelSkeleton::kControllerObject;
// The scrying bowl's portal: the columns graph arms it, the bowl's graph closes it.
inline constexpr const char* kScryingPortal = "GAR_ScryingPortal";
// The two items the columns graph makes active at its end, which the scrying bowl's graph
// works with from then on.
inline constexpr const char* kScryingBowlItemA = "GAR_ScryingBowlItemA";
inline constexpr const char* kScryingBowlItemB = "GAR_ScryingBowlItemB";

}  // namespace cindral::levels::garden
