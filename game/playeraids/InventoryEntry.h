#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/playeraids/InventoryItemData.h"

namespace cindral {

// The run-time record of one item in the inventory's table.
struct InventoryEntry {
  static constexpr int kNotCollected = 0;
  static constexpr int kHeld = 1;
  static constexpr int kUsed = 2;

  std::string name;
  engine::Ref<InventoryItemData> definition;
  int held_state = kNotCollected;
  // Free text the level graphs set; a receiver may require it.
  std::string state_string;
  // -1 shows the main text key, otherwise the index into the extra text keys.
  int extra_description_index = -1;
};

}  // namespace cindral
