#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// "Remove from inventory": takes each named item the inventory holds out of it; names it does
// not hold are passed over.
class RemoveInventoryItemsNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Remove from inventory";
  static constexpr const char* kDescription = "Remove the target from the inventory";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Socket "Target": the item names, in order.
  void In(const std::vector<std::string>& target);
  bool Out() const { return true; }

  // Input In (Target: item names); output Out.

  static void DescribeSockets(engine::NodeAdapter<RemoveInventoryItemsNode>& a);

  static void RegisterType(engine::TypeBuilder<RemoveInventoryItemsNode>& t);
};

}  // namespace cindral
