#pragma once

#include "game/levels/CrossAreaData.h"

namespace cindral::levels::japan {

// Level data that the Japanese area's graphs share: one name finds one object in every graph
// of the area, so these must stay equal across them.

// The object that carries the game's controller.
inline constexpr const char* kControllerObject = "CindralController";
// The pagoda's stand: the dragon reads whether it shows its carried piece, the pagoda graphs
// drive it.
inline constexpr const char* kPagodaReceiverSlots = "PagodaReceiverSlots";

}  // namespace cindral::levels::japan

namespace cindral::levels::japan {

// The final item's blackboard flag: cleared when the item is collected, set when its message is
// dismissed; the stained-glass window reads it.
inline constexpr const char* kFinalItemFlagObject = kJapanFinalItemRecord;
inline constexpr const char* kFinalItemFlagVariable = kFinalItemCollectedFlag;

}  // namespace cindral::levels::japan

namespace cindral::levels::japan {

// The area's scene, for the hints its graphs offer by scene and name.
inline constexpr const char* kJapanScene = levels::kJapanScene;

}  // namespace cindral::levels::japan
