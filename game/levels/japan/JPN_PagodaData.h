#pragma once

#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JPN_DragonData.h"
#include "game/levels/japan/JapanData.h"

namespace cindral::levels::pagoda {

// Level data that the pagoda box and the pagoda object share, and the names they share with the
// dragon and the shelves: one name finds one object in each of these graphs.

// With the pagoda box.
inline constexpr const char* kAnimatedObject = "PagodaBoxAnimatedObject";
inline constexpr const char* kFaceC = "PagodaBoxFaceC";
inline constexpr const char* kFaceE = "PagodaBoxFaceE";
inline constexpr const char* kFaceG = "PagodaBoxFaceG";
inline constexpr const char* kFaceJ = "PagodaBoxFaceJ";
inline constexpr const char* kSwitchCheckPuzzle = "PagodaBoxSwitchCheckPuzzle";

// With the dragon: its hint target B, receiver A, pickups A and C and hint target E.
inline constexpr const char* kDragonHintTargetB = dragon::kObjects[44].name;
inline constexpr const char* kDragonReceiverA = dragon::kObjects[9].name;
inline constexpr const char* kDragonPickupA = dragon::kObjects[39].name;
inline constexpr const char* kDragonPickupC = dragon::kObjects[8].name;
inline constexpr const char* kDragonHintTargetE = dragon::kObjects[49].name;

// With the shelves: their shelf objects 56, 46 and 17, and their receiver 4.
inline constexpr const char* kWatchedPickup = kShelvesWatchedPickup;
inline constexpr const char* kPickupHintTarget = kShelvesPickupHintTarget;
inline constexpr const char* kPart3PlacedObject = kShelvesPart3Placed;
inline constexpr const char* kScaleReceiver = kShelvesScaleReceiver;

}  // namespace cindral::levels::pagoda
