/*
 * Takes a list of named items out of the player's inventory when a graph fires In. Without an
 * inventory manager the call logs an error and removes nothing.
 */
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void RemoveInventoryItemsNode::In(const std::vector<std::string>& target) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) {
    engine::Log::Error("Remove from inventory: there is no inventory manager; nothing removed");
    return;
  }
  // Names are handled independently: with only Lens held, {Key, Lens, Nothing} passes over Key,
  // removes Lens and logs an error for Nothing. A name listed twice is no longer held the second
  // time and is skipped.
  for (const std::string& name : target) {
    if (!inventory->HasItem(name)) {
      engine::Log::Error(engine::Str(Placement(), " (Remove Inventory Items): no inventory item '",
                                     name, "' is defined"));
      continue;
    }
    // Held only: removing an item never collected would mark it used for good.
    if (inventory->IsHeld(name)) inventory->RemoveItem(name);
  }
}

void RemoveInventoryItemsNode::RegisterType(engine::TypeBuilder<RemoveInventoryItemsNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void RemoveInventoryItemsNode::DescribeSockets(engine::NodeAdapter<RemoveInventoryItemsNode>& a) {
  // The default is an empty list, for which In loops over nothing.
  int target = a.Socket("Target", engine::VariantList{});
  a.Input("In", [=](RemoveInventoryItemsNode& n, const engine::SocketValues& s) {
     n.In(s.Texts(target));
   }).Output("Out", &RemoveInventoryItemsNode::Out);
}

}  // namespace cindral
