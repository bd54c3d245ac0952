/*
 * Sorts a drop on the receiver of the same object into one of three events. Start looks up the
 * receiver and subscribes to its drops; the handler passes on the item's name to OnItemDropped,
 * which the message of that name reaches too. Without a receiver there is no subscription and a
 * drop raises nothing.
 */
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"

namespace cindral {

void InventoryDroppedOnReceiverEvent::Start() {
  receiver_ = GetComponent<PuzzleItemReceiveInventory>();
  if (PuzzleItemReceiveInventory* receiver = receiver_.Get())
    subscription_ =
        receiver->ItemDropped.Add(this, &InventoryDroppedOnReceiverEvent::OnReceiverDropped);
}

void InventoryDroppedOnReceiverEvent::OnReceiverDropped(engine::Object*,
                                                        const ItemDroppedArgs& args) {
  OnItemDropped(args.item_name);
}

void InventoryDroppedOnReceiverEvent::OnItemDropped(const std::string& item_name) {
  PuzzleItemReceiveInventory* receiver = receiver_.Get();
  if (receiver == nullptr) return;
  InventoryEventArgs args{item_name};
  // A graph waits for a valid drop that no item can make.
  if (receiver->ExpectedItems().empty() && ValidItemDropped.HasHandlers())
    engine::Log::Error(engine::Str("The receiver '", GetGameObject()->Name(),
                                   "' expects no item, so the Valid Item Dropped its graph hears "
                                   "never comes ('",
                                   item_name, "' was dropped)"),
                       this);
  // Tested before the item is looked at, so an expected "Key" dropped on an inactive receiver
  // raises ItemDroppedInactive and not ValidItemDropped.
  if (!receiver->IsActive()) {
    Raise(ItemDroppedInactive, args);
    return;
  }
  const std::vector<std::string>& expected = receiver->ExpectedItems();
  // Names must match exactly, so "key" is not "Key". An empty list matches nothing, and the drop
  // counts as invalid.
  if (std::find(expected.begin(), expected.end(), item_name) != expected.end()) {
    Raise(ValidItemDropped, args);
  } else {
    Raise(ItemDroppedInvalid, args);
  }
}

void InventoryDroppedOnReceiverEvent::RegisterType(
    engine::TypeBuilder<InventoryDroppedOnReceiverEvent>& t) {
  t.Base<engine::GraphEventNode>().Message("OnItemDropped",
                                           &InventoryDroppedOnReceiverEvent::OnItemDropped);
}

}  // namespace cindral
