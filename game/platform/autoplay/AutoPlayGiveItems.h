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

  static void RegisterType(engine::TypeBuilder<AutoPlayGiveItems>& t);

 private:
  std::vector<std::string> items_;
};

}  // namespace cindral
