#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Development only: gives the eyepiece the opening's lesson hands over, so that an area entered
// straight from the hub (AutoPlayEnterArea) can be played with it by its HUD button. The game's
// own play script never uses it; the target is not used.
class AutoPlayGiveEyepiece : public AutoPlayAction {
 public:
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayGiveEyepiece>& t);
};

}  // namespace cindral
