#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Set Inventory Item State" node: sets the state text of each named inventory item;
// names the inventory does not hold are skipped.
class SetInventoryItemStateNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Inventory Item State";
  static constexpr const char* kDescription = "Set the current state of the inventory item";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::vector<std::string>& target, const std::string& new_state);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetInventoryItemStateNode>& a);
  static void RegisterType(engine::TypeBuilder<SetInventoryItemStateNode>& t);
};

}  // namespace cindral
