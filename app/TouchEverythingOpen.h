#pragma once

// The touchable items a player reaches that the touch-everything mode does not reach yet, each
// with what stands in its way. Each is a warning of the mode's account, not an error, until its
// row goes: an item touched while it still has a row is told, so that the row is taken out. An
// item neither touched nor here nor in the table of those no player reaches is an error.

namespace cindral::app {

struct NotYetTouched {
  const char* scene;
  const char* object;
  const char* why;
};

inline constexpr const char* kPagodaBoxStateItem =
    "awake only between a drop of the insert on PagodaBoxReceiverC, before the pagoda's finale, "
    "and the insert puzzle's end: no checkpoint of the road falls in that stage, and a side "
    "holding the insert then drops it on the shelves' receiver first, which takes it";
inline constexpr NotYetTouched kNotYetTouched[] = {
    {"Japan", "PagodaBoxStateItem1", kPagodaBoxStateItem},
    {"Japan", "PagodaBoxStateItem2", kPagodaBoxStateItem},
    {"Japan", "PagodaBoxStateItem3", kPagodaBoxStateItem},
    {"Japan", "PagodaBoxStateItem4", kPagodaBoxStateItem},
    {"Japan", "PagodaBoxStateItem5", kPagodaBoxStateItem},
    {"Kitchen", "KIT_PitDryBed",
     "awake only until the house takes the lens, which starts the kitchen's water; the "
     "developers' road places the lens before it opens the kitchen, and a player who opens the "
     "kitchen first (the wheel placed before the lens) touches it on the kitchen's first face"},
};

}  // namespace cindral::app
