/*
 * Looks up a dropped item in the inventory, compares its name and state with what the graph
 * expects, and records the outcome in three flags. In writes all three on each path, so exactly
 * one is true after a run.
 */
#include "game/nodes/CompareInventoryItemNode.h"

#include "game/audio/AudioManager.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemData.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void CompareInventoryItemNode::In(const std::string& object, const std::string& correct_object,
                                  const std::string& state) {
  InventoryManager* inventory = InventoryManager::Instance();
  InventoryEntry* entry = inventory != nullptr ? inventory->FindItem(object) : nullptr;
  // No inventory manager and an item that is not found both end here, and count as the wrong
  // object even when the two names are equal.
  if (entry == nullptr) {
    all_ok_ = false;
    wrong_state_ = false;
    wrong_object_ = true;
    return;
  }
  bool object_matches = object == correct_object;
  bool state_matches = state.empty() || state == entry->state_string;
  all_ok_ = object_matches && state_matches;
  // A wrong object outranks a wrong state: "Key" against "Lamp" sets only wrong_object_, whatever
  // the state. "Key" against "Key", with "Bent" asked for and "Straight" held, sets only
  // wrong_state_.
  wrong_state_ = object_matches && !state_matches;
  wrong_object_ = !object_matches;
  if (!all_ok_) return;
  const InventoryItemData* definition = entry->definition.Get();
  // The flags are already final here, so a missing definition, sound or audio manager costs only
  // the sound.
  if (definition == nullptr || !definition->PlaceSound().IsValid()) return;
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayAttached(definition->PlaceSound(), nullptr);
}

void CompareInventoryItemNode::RegisterType(engine::TypeBuilder<CompareInventoryItemNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void CompareInventoryItemNode::DescribeSockets(engine::NodeAdapter<CompareInventoryItemNode>& a) {
  int object = a.Socket("Object", std::string());
  int correct = a.Socket("CorrectObject", std::string());
  int state = a.Socket("State", std::string());
  a.Input("In",
          [=](CompareInventoryItemNode& n, const engine::SocketValues& s) {
            n.In(s.Text(object), s.Text(correct), s.Text(state));
          })
      .Output("All OK", &CompareInventoryItemNode::AllOk)
      .Output("Wrong State", &CompareInventoryItemNode::WrongState)
      .Output("Wrong Object", &CompareInventoryItemNode::WrongObject);
}

}  // namespace cindral
