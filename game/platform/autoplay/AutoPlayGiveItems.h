#pragma once

#include <string>
#include <vector>

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Development only: puts inventory items in the player's inventory by name, the items an
// earlier area hands over, so that a thread of the hub can be played on its own without that
// area. The game's own play script never uses it; the target is not used.
class AutoPlayGiveItems : public AutoPlayAction {
 public:
  std::vector<std::string>& Items() { return items_; }
  bool Execute(engine::GameObject* target) override;

  // Gives the items to the inventory, logging each; false with an error line when there is no
  // inventory. Shared with the development entry into an area.
  static bool Give(const std::vector<std::string>& items, const engine::Object* context);

  static void RegisterType(engine::TypeBuilder<AutoPlayGiveItems>& t);

 private:
  std::vector<std::string> items_;
};

}  // namespace cindral
