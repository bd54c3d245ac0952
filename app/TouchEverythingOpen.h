#pragma once

// The touchable items a player reaches that the touch-everything mode does not reach yet, each
// with what stands in its way. Each is a warning of the mode's account, not an error, until its
// row goes: an item touched while it still has a row is told, so that the row is taken out. An
// item neither touched nor here nor in the table of those no player reaches is an error.

#include <cstddef>
#include <string>

namespace cindral::app {

// A row of the mode's tables of items left untouched, with why.
struct TouchTableRow {
  const char* scene;
  const char* object;
  const char* why;
};

// The row's reason for the item, or null for an item the table does not hold.
template <size_t N>
const char* ReasonIn(const TouchTableRow (&table)[N], const std::string& scene,
                     const std::string& object) {
  for (const TouchTableRow& row : table)
    if (*row.object != 0 && scene == row.scene && object == row.object) return row.why;
  return nullptr;
}

inline constexpr const char* kPagodaBoxStateItem =
    "awake only between a drop of the insert on PagodaBoxReceiverC, before the pagoda's finale, "
    "and the insert puzzle's end: no checkpoint of the road falls in that stage, and a side "
    "holding the insert then drops it on the shelves' receiver first, which takes it";
inline constexpr TouchTableRow kNotYetTouched[] = {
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
