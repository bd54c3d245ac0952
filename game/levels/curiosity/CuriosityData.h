#pragma once

#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelSkeleton.h"

namespace cindral::levels {

// Level data that the curiosity area's graphs share.
inline constexpr const char* kCuriosityScene = "Curiosity";
// The scene of the house, where the hints that lead back into the area live.
inline constexpr const char* kCuriosityHintScene = "Game";
// The object carrying the inventory manager, in every area.
inline constexpr const char* kCuriosityInventoryHost = "Inventory";
// The game controller's object, whose CindralController the graphs call.
inline constexpr const char* kCuriosityController = LevelSkeleton::kControllerObject;
// Every area's final item reveals itself with the same clip: kFinalItemRevealClip, shared.

}  // namespace cindral::levels
