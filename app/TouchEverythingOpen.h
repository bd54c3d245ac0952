#pragma once

// What the touch-everything mode needs beyond the road's own moments: the touches a side makes
// first for items only another order reaches, and the touchable items a player reaches that the
// mode does not reach yet, each with what stands in its way. Each of the latter is a warning of
// the mode's account, not an error, until its row goes: an item touched while it still has a row
// is told, so that the row is taken out. An item neither touched nor here nor in the table of
// those no player reaches is an error.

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

// The touches a side makes first, for the items a player reaches only in an order, or after a
// touch, that the road does not play. A moment of the road in `from` at which the player holds
// every item of `held`, and the first object of `first` is awake, brings a side that touches the
// objects of `first` in their order (a receiver: a drop of the held item it takes), then walks
// `walk` for `items`. Lists end at their first null.
struct TouchOpening {
  const char* from;      // "Hub" or an area's scene: the place of the road's moment
  const char* held[3];   // inventory items held at the moment
  const char* first[5];  // objects touched first, at the hub or in `walk`
  const char* walk;      // the place walked then
  const char* items[6];  // objects of `walk`'s scene the side is for
  const char* why;       // the order or the touch a player plays that the road does not
};

inline constexpr TouchOpening kOpenings[] = {
    {"Garden",
     {"DOL_Crank", "DOL_Lens", nullptr},
     {"DOL_Receiver007", "DOL_Puzzle010", nullptr},
     "Kitchen",
     {"KIT_PitDryBed", nullptr},
     "awake only until the house takes the lens, which starts the kitchen's water: a player who "
     "places the garden's crank before the lens opens the kitchen while it is dry"},
    {"Japan",
     {"JPN_PagodaInsert", "JPN_PagodaBoxPieceOne", nullptr},
     {"PagodaBoxReceiverA", "PagodaBoxReceiverC", nullptr},
     "Japan",
     {"PagodaBoxStateItem1", "PagodaBoxStateItem2", "PagodaBoxStateItem3", "PagodaBoxStateItem4",
      "PagodaBoxStateItem5", nullptr},
     "awake only while the insert lies in the pagoda box's receiver C, where a player may drop it "
     "before the shelves' receiver takes it; they stand on the box's face C, which its first "
     "piece opens, so the piece goes onto receiver A first"},
    {"Japan",
     {nullptr},
     {"DragonSelectorALever", "DragonSelectorAEnabler", "DragonSelectorBLever",
      "DragonSelectorBEnabler", nullptr},
     "Japan",
     {"DragonSelectorASlot1", "DragonSelectorBSlot1", nullptr},
     "awake only while a dragon's mouth is clamped on the cage tower: a player who drags the "
     "mouth onto the cage tower rather than its tower before locking its jaw clamps it there"},
};

// None at present: the row below only ends the table.
inline constexpr TouchTableRow kNotYetTouched[] = {{"", "", ""}};

}  // namespace cindral::app
