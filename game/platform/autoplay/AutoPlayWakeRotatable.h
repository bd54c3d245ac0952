#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Wakes the target's rotatable item.
class AutoPlayWakeRotatable : public AutoPlayAction {
 public:
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayWakeRotatable>& t);
};

}  // namespace cindral
