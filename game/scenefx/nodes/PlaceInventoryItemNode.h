#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Place Inventory Item If Correct" node: checks a dropped item against the one a receiver
// wants (and, when given, the state it must be in), then places it: removes it from the
// inventory when asked, shows the pre-hidden placed object and plays the item's place sound.
// An item the inventory does not hold raises nothing.
class PlaceInventoryItemNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Place Inventory Item If Correct";
  static constexpr const char* kDescription = "Check if the inventory item is correct and place";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::string& object, const std::string& correct_object, bool remove_from_inventory,
          engine::GameObject* object_to_make_visible, const std::string& correct_state);

  bool Out() const { return true; }

  engine::Event<engine::EventArgs> Correct;
  engine::Event<engine::EventArgs> IncorrectState;
  engine::Event<engine::EventArgs> IncorrectObject;

  static void DescribeSockets(engine::NodeAdapter<PlaceInventoryItemNode>& a);
  static void RegisterType(engine::TypeBuilder<PlaceInventoryItemNode>& t);

 private:
  void Raise(engine::Event<engine::EventArgs>& event);
};

}  // namespace cindral
