#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Flash HUD" node: makes an inventory item, the inventory back button, the eyepiece button
// or the hint button flash. Lens and Exit Level Button are accepted and ignored.
class FlashHudNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Flash HUD";
  static constexpr const char* kDescription = "Flash the specified bits of the HUD";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Item Name", "InvBack", "Goggles", "Lens", "Hints", "Exit Level Button".
  void In(const std::string& item_name, bool inv_back, bool goggles, const std::string& lens,
          bool hints, bool exit_level_button);

  bool Out() const { return true; }

  // Input In with its six sockets; output Out.

  static void DescribeSockets(engine::NodeAdapter<FlashHudNode>& a);

  static void RegisterType(engine::TypeBuilder<FlashHudNode>& t);
};

}  // namespace cindral
