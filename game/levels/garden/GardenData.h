#pragma once

#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelSkeleton.h"

// Level data that the garden's graphs share: a name here is looked up by more than one of them,
// so it must stay one text across the graphs.
namespace cindral::levels::garden {

// The garden's sub-level, as the area events carry it.
inline constexpr const char* kGardenScene = levels::kGardenScene;
// The object carrying the game controller; every garden graph finds it by this name.
inline constexpr const char* kControllerObject = LevelSkeleton::kControllerObject;
// The scrying bowl's portal: the columns graph arms it, the bowl's graph closes it.
inline constexpr const char* kScryingPortal = "GAR_ScryingPortal";
// The two items the columns graph makes active at its end, which the scrying bowl's graph
// works with from then on.
inline constexpr const char* kScryingBowlItemA = "GAR_ScryingBowlItemA";
inline constexpr const char* kScryingBowlItemB = "GAR_ScryingBowlItemB";
// The columns' objects that the back wall works with: the clip holder its solve animates late
// (its saver records are written ahead), and the columns' first item, whose hint it offers.
inline constexpr const char* kColumnsLateAnimated = "GAR_ColProp11";
inline constexpr const char* kColumnsFirstItem = "GAR_ColItem04";
// The fountain's receiver, whose hint the back wall offers after its second pickup.
inline constexpr const char* kFountainReceiver = "GAR_FountainReceiver";
// The garden's reward: the scrying bowl shows and activates it, its pickup's message leads the
// area graph out of the garden, and the final-item graph removes the item of that name.
inline constexpr const char* kReward = "GAR_Reward";
// The scene name under which the area graph and the final-item graph address one hint.
inline constexpr const char* kRewardHintScene = levels::kGardenFinalItemHintScene;

}  // namespace cindral::levels::garden
