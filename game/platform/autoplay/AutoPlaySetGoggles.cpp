/*
 * Passes the stored on or off choice to the goggles controller instance, and fails with an error
 * when there is none.
 */
#include "game/platform/autoplay/AutoPlaySetGoggles.h"

#include "game/playeraids/GogglesController.h"

namespace cindral {

bool AutoPlaySetGoggles::Execute(engine::GameObject* /*target*/) {
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) {
    engine::Log::Error("No goggles controller to switch", this);
    return false;
  }
  // An action left at its default takes the first branch, since on_ starts as true.
  if (on_)
    goggles->Activate(true);
  else
    goggles->Deactivate(true);
  return true;
}

void AutoPlaySetGoggles::RegisterType(engine::TypeBuilder<AutoPlaySetGoggles>& t) {
  t.Base<AutoPlayAction>().Field("on", &AutoPlaySetGoggles::on_);
}

}  // namespace cindral
