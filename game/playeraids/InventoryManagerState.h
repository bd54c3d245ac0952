/*
 * Holds the saved form of the inventory table: one plain record per entry inside a state object,
 * with both structs binding their fields to string names for the save system.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// One table entry as saved.
struct InventoryItemRecord {
  std::string name;
  int held_state = 0;
  std::string state_string;
  // Stays -1 unless an entry's index is copied in; 1, for example, has to survive a save and load.
  int extra_description_index = -1;

  static void RegisterStruct(engine::StructBuilder<InventoryItemRecord>& b) {
    b.Field("Name", &InventoryItemRecord::name)
        .Field("HeldState", &InventoryItemRecord::held_state)
        .Field("StateString", &InventoryItemRecord::state_string)
        .Field("ExtraDescriptionIndex", &InventoryItemRecord::extra_description_index);
  }
};

// The inventory's table, one record per entry in table order.
struct InventoryManagerState : SavedState {
  std::vector<InventoryItemRecord> items;

  static void RegisterFields(SavedStateBuilder<InventoryManagerState>& b) {
    b.Base<SavedState>().Field("Items", &InventoryManagerState::items);
  }
};

}  // namespace cindral
