#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Sends the target slider on its touch-cancelling automatic move, fast and on to its end.
class AutoPlayDriveSlider : public AutoPlayAction {
 public:
  static constexpr float kSnappingSpeed = 100.0f;
  void SetFraction(float fraction) { fraction_ = fraction; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayDriveSlider>& t);

 private:
  float fraction_ = 1.0f;
};

}  // namespace cindral
