#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Leaves the examine view of the target's inventory.
class AutoPlayExitExamine : public AutoPlayAction {
 public:
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayExitExamine>& t);
};

}  // namespace cindral
