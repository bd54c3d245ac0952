#pragma once

#include "game/levels/CrossAreaData.h"  // the kitchen's scene name

namespace cindral::levels {

// Level data that more than one of the kitchen's graphs names, so it must stay equal across
// them. A name one graph alone uses stays beside that graph.

// The water pit's object whose hint the stove offers once its kettle is taken.
inline constexpr const char* kWaterPitHinted = "KIT_WaterPitTap";

}  // namespace cindral::levels
