#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Add to inventory" node: adds each named item the inventory knows, in order; names it does
// not know are skipped. Each shown item-added message raises On Dismissed once it is dismissed.
// With Hand Back, an item still held (lent out and never taken) gets its message again rather
// than a second add.
class AddToInventoryNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Add to inventory";
  static constexpr const char* kDescription = "Add the target to the inventory";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Target", "Suppress Message", "Hand Back".
  void In(const std::vector<std::string>& target, bool suppress_message = false,
          bool hand_back = false);

  bool Out() const { return true; }

  engine::Event<engine::EventArgs> OnDismissed;  // output "On Dismissed"

  // Sockets Target (item names), Suppress Message and Hand Back; output Out; event On Dismissed.
  static void DescribeSockets(engine::NodeAdapter<AddToInventoryNode>& a);

  static void RegisterType(engine::TypeBuilder<AddToInventoryNode>& t);

 private:
  std::shared_ptr<int> alive_token_ = std::make_shared<int>(0);
};

}  // namespace cindral
