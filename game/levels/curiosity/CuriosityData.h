#pragma once

#include "game/levels/CrossAreaData.h"  // every area's final-item names
#include "game/levels/LevelSkeleton.h"

namespace cindral::levels {

// Level data that the curiosity area's graphs share.
inline constexpr const char* kCuriosityScene = "Curiosity";
// The scene of the house, where the hints that lead back into the area live.
inline constexpr const char* kCuriosityHintScene = kHubScene;
// The object carrying the inventory manager, in every area.
inline constexpr const char* kCuriosityInventoryHost = kInventoryHost;
// The game controller's object, whose CindralController the graphs call.
inline constexpr const char* kCuriosityController = LevelSkeleton::kControllerObject;

}  // namespace cindral::levels
