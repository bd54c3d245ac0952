#pragma once

#include <string>
#include <vector>

#include "game/platform/autoplay/AutoPlayAction.h"
#include "game/platform/autoplay/AutoPlayGiveItems.h"

namespace cindral {

// Development only: enters an area straight from the hub, past its gate, with the items it
// needs from earlier areas given first and the item states it needs set (an item the hub's
// play would have left in a state, held or not), and an area not yet reached opened as the
// house's thread opens it, so that one area's steps can be played and tried on their own. The
// game's own play script never uses it; the target is not used.
class AutoPlayEnterArea : public AutoPlayAction {
 public:
  void SetArea(const std::string& area) { area_ = area; }
  std::vector<std::string>& Items() { return items_; }
  std::vector<AutoPlayItemState>& ItemStates() { return item_states_; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayEnterArea>& t);

 private:
  std::string area_;
  std::vector<std::string> items_;
  std::vector<AutoPlayItemState> item_states_;
  float fade_time_ = 0.5f;
};

}  // namespace cindral
