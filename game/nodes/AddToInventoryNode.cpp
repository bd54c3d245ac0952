/*
 * Gives a list of named items to the shared inventory and reports back to the graph when their
 * messages are dismissed. The dismissal comes later through a callback, so each callback carries a
 * token that tells whether the node still exists.
 */
#include "game/nodes/AddToInventoryNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void AddToInventoryNode::In(const std::vector<std::string>& target, bool suppress_message,
                            bool hand_back) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) {
    engine::Log::Error("Add to inventory: there is no inventory");
    return;
  }
  // The node holds the only lasting strong reference, so this one expires with the node.
  std::weak_ptr<int> alive = alive_token_;
  for (const std::string& name : target) {
    if (!inventory->HasItem(name)) {
      engine::Log::Error(engine::Str(Placement(), " (Add To Inventory): no inventory item '", name,
                                     "' is defined; it is not given"));
      continue;
    }
    auto dismissed = [this, alive] {
      // The token is tested before any member is touched, because this may dangle by then.
      if (alive.lock() && OnDismissed.HasHandlers()) OnDismissed.Invoke(this);
    };
    InventoryEntry* entry = inventory->FindItem(name);
    // An entry that is absent or not held falls through to a normal add. A held one with its
    // message suppressed needs nothing at all.
    if (hand_back && entry != nullptr && entry->held_state == InventoryEntry::kHeld) {
      if (!suppress_message) inventory->ShowAddedMessage(*entry, dismissed);
      continue;
    }
    inventory->AddItem(name, dismissed, suppress_message);
  }
}

void AddToInventoryNode::RegisterType(engine::TypeBuilder<AddToInventoryNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void AddToInventoryNode::DescribeSockets(engine::NodeAdapter<AddToInventoryNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int suppress = a.Socket("Suppress Message", false);
  int hand_back = a.Socket("Hand Back", false);
  a.Input("In",
          [=](AddToInventoryNode& n, const engine::SocketValues& s) {
            n.In(s.Texts(target), s.Bool(suppress), s.Bool(hand_back));
          })
      .Output("Out", &AddToInventoryNode::Out)
      .Raises("On Dismissed", &AddToInventoryNode::OnDismissed)
      .Alias("Dismissed", "On Dismissed");
}

}  // namespace cindral
