#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Set Inventory Item Extra Description Index" node: picks the extra description each
// named inventory item shows, refreshing the examine panel when that item is being examined.
class SetInventoryItemExtraDescriptionIndexNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Inventory Item Extra Description Index";
  static constexpr const char* kDescription = "For changing the description of an inventory item";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::vector<std::string>& target, int index);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetInventoryItemExtraDescriptionIndexNode>& a);
  static void RegisterType(engine::TypeBuilder<SetInventoryItemExtraDescriptionIndexNode>& t);
};

}  // namespace cindral
