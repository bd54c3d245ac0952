/*
 * Runs the checks in a fixed order, object name, inventory entry, then state, and changes nothing
 * until all have passed. Only then does In remove the item, show the placed object, play the sound
 * and raise Correct. A call raises at most one of the three events, and none when the inventory or
 * the entry is missing. Out is true whatever the result.
 */
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemData.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void PlaceInventoryItemNode::Raise(engine::Event<engine::EventArgs>& event) {
  if (event.HasHandlers()) event.Invoke(this, engine::EventArgs{});
}

void PlaceInventoryItemNode::In(const std::string& object, const std::string& correct_object,
                                bool remove_from_inventory,
                                engine::GameObject* object_to_make_visible,
                                const std::string& correct_state) {
  // Compared before the inventory is looked up, so a wrong item is reported even in a scene
  // without an inventory.
  if (object != correct_object) {
    Raise(IncorrectObject);
    return;
  }
  InventoryManager* inventory = InventoryManager::Instance();
  InventoryEntry* entry = inventory != nullptr ? inventory->FindItem(object) : nullptr;
  if (entry == nullptr) {
    engine::Log::Error(engine::Str(Placement(), " (Place Inventory Item If Correct): ",
                                   inventory == nullptr
                                       ? std::string("there is no inventory")
                                       : engine::Str("no inventory item '", object, "' is defined"),
                                   "; nothing is placed"));
    return;
  }
  // An empty correct_state accepts the item in whatever state it is. With "open" wanted and
  // "closed" held, IncorrectState is raised and the item stays in the inventory.
  if (!correct_state.empty() && correct_state != entry->state_string) {
    Raise(IncorrectState);
    return;
  }
  // Read before the removal, which may drop the entry.
  InventoryItemData* definition = entry->definition.Get();
  // Held in a local so that the sound can still be played after the removal; an entry without a
  // definition gets a default reference, which is played only if IsValid accepts it.
  AudioEventReference place_sound =
      definition != nullptr ? definition->PlaceSound() : AudioEventReference();
  if (remove_from_inventory) inventory->RemoveItem(object);
  // Showing an object is optional: a null or destroyed one is passed over without a log entry.
  if (engine::IsAlive(object_to_make_visible)) {
    if (auto* visibility = object_to_make_visible->GetComponent<VisibilityController>()) {
      visibility->SetVisibleForReason(true, VisibilityReason::kPlacedItem);
    } else {
      // A missing controller does not stop the placement: the item may already be removed, and the
      // sound and Correct still follow.
      engine::Log::Error(engine::Str(Placement(), " (Place Inventory Item If Correct): '",
                                     object_to_make_visible->Name(),
                                     "' has no VisibilityController and stays as it is"),
                         object_to_make_visible);
    }
  }
  if (place_sound.IsValid()) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAttached(place_sound, nullptr);
  }
  // Raised last, so handlers find the item already removed, if asked for, and the object already
  // shown.
  Raise(Correct);
}

void PlaceInventoryItemNode::DescribeSockets(engine::NodeAdapter<PlaceInventoryItemNode>& a) {
  int object = a.Socket("Object", std::string());
  int correct = a.Socket("CorrectObject", std::string());
  int remove = a.Socket("RemoveFromInventory", false);
  int visible = a.Socket("ObjectToMakeVisible");
  int state = a.Socket("CorrectState", std::string());
  // In logs a missing VisibilityController itself.
  a.NeedsReportedByNode(visible, "VisibilityController");
  a.Input("In",
          [=](PlaceInventoryItemNode& n, const engine::SocketValues& s) {
            n.In(s.Text(object), s.Text(correct), s.Bool(remove), s.Object(visible), s.Text(state));
          })
      .Output("Out", &PlaceInventoryItemNode::Out)
      .Raises("Correct", &PlaceInventoryItemNode::Correct)
      .Raises("IncorrectState", &PlaceInventoryItemNode::IncorrectState)
      .Raises("IncorrectObject", &PlaceInventoryItemNode::IncorrectObject);
}

void PlaceInventoryItemNode::RegisterType(engine::TypeBuilder<PlaceInventoryItemNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
