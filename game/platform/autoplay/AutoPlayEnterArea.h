#pragma once

#include <string>
#include <vector>

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Development only: enters an area straight from the hub, past its gate, with the items it
// needs from earlier areas given first, so that one area's steps can be played and tried on
// their own. The game's own play script never uses it; the target is not used.
class AutoPlayEnterArea : public AutoPlayAction {
 public:
  void SetArea(const std::string& area) { area_ = area; }
  std::vector<std::string>& Items() { return items_; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayEnterArea>& t);

 private:
  std::string area_;
  std::vector<std::string> items_;
  float fade_time_ = 0.5f;
};

}  // namespace cindral
