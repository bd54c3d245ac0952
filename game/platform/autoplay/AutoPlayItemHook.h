#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Runs the target notched slider's own solve check, as its frame update does at its end.
class AutoPlayItemHook : public AutoPlayAction {
 public:
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayItemHook>& t);
};

}  // namespace cindral
