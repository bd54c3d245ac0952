#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

class PuzzleItemReceiveInventory;
struct ItemDroppedArgs;

// Carries the name of the dropped item.
struct InventoryEventArgs {
  std::string item_name;
  const std::string& ItemName() const { return item_name; }
};

// "Inventory Dropped on Receiver": tells the level graphs what was dropped on the receiver of
// its object: an expected item, another item, or anything while the receiver is not active.
class InventoryDroppedOnReceiverEvent : public engine::GraphEventNode {
 public:
  engine::Event<InventoryEventArgs> ValidItemDropped;
  engine::Event<InventoryEventArgs> ItemDroppedInvalid;
  engine::Event<InventoryEventArgs> ItemDroppedInactive;

  void Start() override;
  void OnItemDropped(const std::string& item_name);

  // The three drop events, each with the dropped item's name.
  static void DescribeSockets(engine::NodeAdapter<InventoryDroppedOnReceiverEvent>& a) {
    auto item = [](const InventoryEventArgs& e) { return engine::Variant(e.item_name); };
    a.Requires("PuzzleItemReceiveInventory", "ExpectedItems", "Valid Item Dropped");
    a.Raises<InventoryEventArgs>("Valid Item Dropped",
                                 &InventoryDroppedOnReceiverEvent::ValidItemDropped,
                                 {{"Item Name", item}})
        .Raises<InventoryEventArgs>("Item Dropped Invalid",
                                    &InventoryDroppedOnReceiverEvent::ItemDroppedInvalid,
                                    {{"Invalid Item Name", item}})
        .Raises<InventoryEventArgs>("Item Dropped Inactive",
                                    &InventoryDroppedOnReceiverEvent::ItemDroppedInactive,
                                    {{"Inactive Item Name", item}})
        // The arguments' getter names the item "Item".
        .Alias("Item", "Item Name");
  }
  static void RegisterType(engine::TypeBuilder<InventoryDroppedOnReceiverEvent>& t);

 private:
  void OnReceiverDropped(engine::Object* sender, const ItemDroppedArgs& args);

  engine::Ref<PuzzleItemReceiveInventory> receiver_;
  engine::ScopedSubscription subscription_;
};

}  // namespace cindral
