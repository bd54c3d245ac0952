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
// (its saver records are written ahead), and the columns' first item, whose hint it offers. The
// fountain offers that hint too, once its token is taken: both lead on to the columns, and the
// item sleeps once solved, so the hint leads there only while they are still to come.
inline constexpr const char* kColumnsLateAnimated = "GAR_ColProp11";
inline constexpr const char* kColumnsFirstItem = "GAR_ColItem04";
// The fountain's receiver, whose hint the back wall offers after its second pickup and the area
// once the jug is taken: the jug goes there.
inline constexpr const char* kFountainReceiver = "GAR_FountainReceiver";
// The back wall's receiver, whose hint the area offers once the wall key is taken.
inline constexpr const char* kBackWallReceiver = "GAR_BackWallReceiver";
// The scrying bowl's face: the columns' end offers its hint, which reaching the face takes away.
inline constexpr const char* kBowlFace = "GAR_BowlFace";
// The garden's reward: the scrying bowl shows and activates it, its pickup's message leads the
// area graph out of the garden, and the final-item graph removes the item of that name.
inline constexpr const char* kReward = "GAR_Reward";
// The scene name under which the area graph and the final-item graph address one hint.
inline constexpr const char* kRewardHintScene = levels::kGardenFinalItemHintScene;

}  // namespace cindral::levels::garden
