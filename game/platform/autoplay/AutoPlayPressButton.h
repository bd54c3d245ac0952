#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Presses (mode 0) or releases (mode 1) the target button; other modes do nothing.
class AutoPlayPressButton : public AutoPlayAction {
 public:
  static constexpr int kPress = 0;
  static constexpr int kRelease = 1;
  void SetMode(int mode) { mode_ = mode; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayPressButton>& t);

 private:
  int mode_ = kPress;
};

}  // namespace cindral
