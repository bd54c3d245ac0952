/*
 * Overwrites the state text in the entries of the named inventory items. In looks up the manager
 * once, then treats each name separately: undefined names are logged, names without an entry are
 * passed over, and the rest take the new text.
 */
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void SetInventoryItemStateNode::In(const std::vector<std::string>& target,
                                   const std::string& new_state) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) {
    engine::Log::Error("Set Inventory Item State: there is no inventory");
    return;
  }
  for (const std::string& name : target) {
    // Separates a name that is not defined, which is reported, from an item that merely has no
    // entry, which the null check below drops quietly.
    if (!inventory->HasItem(name)) {
      engine::Log::Error(engine::Str(Placement(),
                                     " (Set Inventory Item State): no inventory item '", name,
                                     "' is defined; its state stays"));
      continue;
    }
    // The old text is replaced, not extended, and no notice to the manager follows. Listing a name
    // twice gives the same result as once.
    if (InventoryEntry* entry = inventory->FindItem(name)) entry->state_string = new_state;
  }
}

void SetInventoryItemStateNode::DescribeSockets(engine::NodeAdapter<SetInventoryItemStateNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  // The default is an empty text, which In writes like any other state.
  int state = a.Socket("New State", std::string());
  a.Input("In", [=](SetInventoryItemStateNode& n, const engine::SocketValues& s) {
     n.In(s.Texts(target), s.Text(state));
   }).Output("Out", &SetInventoryItemStateNode::Out);
}

void SetInventoryItemStateNode::RegisterType(engine::TypeBuilder<SetInventoryItemStateNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
