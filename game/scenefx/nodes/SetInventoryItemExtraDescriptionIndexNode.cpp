/*
 * Writes the chosen description index into the entry of each named inventory item and tells the
 * InventoryManager about it. Names are handled one by one, so a bad one does not stop those after
 * it.
 */
#include "game/scenefx/nodes/SetInventoryItemExtraDescriptionIndexNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void SetInventoryItemExtraDescriptionIndexNode::In(const std::vector<std::string>& target,
                                                   int index) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) {
    engine::Log::Error("Set Inventory Item Extra Description Index: there is no inventory");
    return;
  }
  for (const std::string& name : target) {
    // HasItem asks whether the item is defined at all; a name that fails is logged as an error in
    // the level data.
    if (!inventory->HasItem(name)) {
      engine::Log::Error(engine::Str(
          Placement(), " (Set Inventory Item Extra Description Index): no inventory item '", name,
          "' is defined; its description stays"));
      continue;
    }
    InventoryEntry* entry = inventory->FindItem(name);
    // A defined item may still have no entry to change, which is no error and is skipped without a
    // log line.
    if (entry == nullptr) continue;
    entry->extra_description_index = index;
    // Called after the index is stored, so that whatever refreshes from the entry finds the new
    // value.
    inventory->OnDescriptionChanged(entry);
  }
}

void SetInventoryItemExtraDescriptionIndexNode::DescribeSockets(
    engine::NodeAdapter<SetInventoryItemExtraDescriptionIndexNode>& a) {
  // The list starts empty, in which case In changes nothing.
  int target = a.Socket("Target", engine::VariantList{});
  int index = a.Socket("Index", 0);
  a.Input("In", [=](SetInventoryItemExtraDescriptionIndexNode& n, const engine::SocketValues& s) {
     n.In(s.Texts(target), s.Int(index));
   }).Output("Out", &SetInventoryItemExtraDescriptionIndexNode::Out);
}

void SetInventoryItemExtraDescriptionIndexNode::RegisterType(
    engine::TypeBuilder<SetInventoryItemExtraDescriptionIndexNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
