#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// An inventory item's state string, as the area that hands the item over leaves it.
struct AutoPlayItemState {
  std::string item;
  std::string state;

  static void RegisterStruct(engine::StructBuilder<AutoPlayItemState>& b);
};

// Development only: what an earlier area hands over, so that a thread of the hub can be played
// on its own without that area: inventory items by name, then the states that area leaves
// them in, then the cross-scene events it sends. The game's own play script never uses it; the
// target is not used.
class AutoPlayGiveItems : public AutoPlayAction {
 public:
  std::vector<std::string>& Items() { return items_; }
  std::vector<AutoPlayItemState>& ItemStates() { return item_states_; }
  std::vector<std::string>& Events() { return events_; }
  bool Execute(engine::GameObject* target) override;

  // Gives the items to the inventory, logging each; false with an error line when there is no
  // inventory. Shared with the development entry into an area.
  static bool Give(const std::vector<std::string>& items, const engine::Object* context);
  // Gives the items, then puts held items in their states (an item not held is an error line
  // and is skipped); false when the items cannot be given. Nothing to do is true.
  static bool GiveInStates(const std::vector<std::string>& items,
                           const std::vector<AutoPlayItemState>& states,
                           const engine::Object* context);

  static void RegisterType(engine::TypeBuilder<AutoPlayGiveItems>& t);

 private:
  std::vector<std::string> items_;
  std::vector<AutoPlayItemState> item_states_;
  std::vector<std::string> events_;
};

}  // namespace cindral
