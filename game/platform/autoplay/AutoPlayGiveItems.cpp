/*
 * Gives items, sets the states of listed items and then sends events, in that order, so that
 * whatever an event sets off finds the items and states in place. The giving is done by static
 * methods that take the caller's object as log context, so other actions can share it. Without an
 * event manager the action fails, but items and states already applied stay.
 */
#include "game/platform/autoplay/AutoPlayGiveItems.h"

#include "engine/base/StringUtil.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

bool AutoPlayGiveItems::Execute(engine::GameObject* /*target*/) {
  // Any one of the three lists is enough; only all three empty is an error.
  if (items_.empty() && item_states_.empty() && events_.empty()) {
    engine::Log::Error("No items to give", this);
    return false;
  }
  if (!GiveInStates(items_, item_states_, this)) return false;
  if (events_.empty()) return true;
  CrossSceneEventManager* manager = CrossSceneEventManager::Instance();
  if (manager == nullptr) {
    engine::Log::Error("No cross-scene event manager to send the events with", this);
    return false;
  }
  for (const std::string& name : events_) {
    engine::Log::Info(engine::Str("AutoPlay: Sending the event ", name), this);
    manager->SendEvent(name);
  }
  return true;
}

bool AutoPlayGiveItems::Give(const std::vector<std::string>& items,
                             const engine::Object* context) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) {
    engine::Log::Error("No inventory to give the items to", context);
    return false;
  }
  for (const std::string& item : items) {
    engine::Log::Info(engine::Str("AutoPlay: Giving the item ", item), context);
    inventory->AddItem(item, nullptr, true);
  }
  return true;
}

bool AutoPlayGiveItems::GiveInStates(const std::vector<std::string>& items,
                                     const std::vector<AutoPlayItemState>& states,
                                     const engine::Object* context) {
  // With nothing to give or set this succeeds even without an inventory. States alone still go
  // through Give, which then adds nothing but fails if there is no inventory.
  if (items.empty() && states.empty()) return true;
  if (!Give(items, context)) return false;
  InventoryManager* inventory = InventoryManager::Instance();
  for (const AutoPlayItemState& wanted : states) {
    InventoryEntry* entry = inventory == nullptr || wanted.item.empty()
                                ? nullptr
                                : inventory->FindItem(wanted.item);
    if (entry == nullptr) {
      engine::Log::Error(engine::Str("The inventory has no item '", wanted.item,
                                     "' to put in the state '", wanted.state, "'"),
                         context);
      // An empty or unknown item name costs only its own entry: the remaining states are still set
      // and the result stays true.
      continue;
    }
    // Written straight into the inventory's entry, so an item that is not held gets its state
    // without being given.
    entry->state_string = wanted.state;
  }
  return true;
}

void AutoPlayItemState::RegisterStruct(engine::StructBuilder<AutoPlayItemState>& b) {
  b.Field("item", &AutoPlayItemState::item).Field("state", &AutoPlayItemState::state);
}

void AutoPlayGiveItems::RegisterType(engine::TypeBuilder<AutoPlayGiveItems>& t) {
  t.Base<AutoPlayAction>()
      .Field("items", &AutoPlayGiveItems::items_)
      .Field("itemStates", &AutoPlayGiveItems::item_states_)
      .Field("events", &AutoPlayGiveItems::events_);
}

}  // namespace cindral
