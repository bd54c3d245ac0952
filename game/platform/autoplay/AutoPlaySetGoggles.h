#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Puts the eyepiece on or takes it off, with its sound; the target is not used.
class AutoPlaySetGoggles : public AutoPlayAction {
 public:
  void SetOn(bool on) { on_ = on; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlaySetGoggles>& t);

 private:
  bool on_ = true;
};

}  // namespace cindral
