#include "game/nodes/ToggleGogglesNode.h"

#include "engine/base/Log.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void ToggleGogglesNode::In(bool enabled, bool play_audio) {
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) {
    engine::Log::Error("Toggle Goggles: there is no eyepiece controller");
    return;
  }
  if (enabled) {
    goggles->Activate(true);
  } else {
    goggles->Deactivate(play_audio);
  }
}

void ToggleGogglesNode::RegisterType(engine::TypeBuilder<ToggleGogglesNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
