#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Puts the target's bounded rotatable at its minimum angle (mode 0) or at 0, and stops it.
class AutoPlaySetRotatorAngle : public AutoPlayAction {
 public:
  void SetMode(int mode) { mode_ = mode; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlaySetRotatorAngle>& t);

 private:
  int mode_ = 0;
};

}  // namespace cindral
