/*
 * Gives the goggles through the controller's shared instance, and fails with an error line when
 * there is none.
 */
#include "game/platform/autoplay/AutoPlayGiveEyepiece.h"

#include "engine/base/Log.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

bool AutoPlayGiveEyepiece::Execute(engine::GameObject* /*target*/) {
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) {
    engine::Log::Error("No goggles controller to give the eyepiece to", this);
    return false;
  }
  // Goggles already held are not added again, and the action still succeeds, so it can be
  // repeated.
  if (!goggles->HasGoggles()) goggles->AddGoggles();
  engine::Log::Info("AutoPlay: The eyepiece is given");
  return true;
}

void AutoPlayGiveEyepiece::RegisterType(engine::TypeBuilder<AutoPlayGiveEyepiece>& t) {
  t.Base<AutoPlayAction>();
}

}  // namespace cindral
