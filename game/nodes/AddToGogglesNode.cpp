#include "game/nodes/AddToGogglesNode.h"

#include "engine/base/Log.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void AddToGogglesNode::In(const std::string& lens_name) {
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) {
    engine::Log::Error("Add to Goggles: there is no eyepiece controller");
    return;
  }
  if (lens_name.empty()) {
    goggles->AddGoggles();
  } else {
    goggles->AddLens(lens_name);
  }
}

void AddToGogglesNode::RegisterType(engine::TypeBuilder<AddToGogglesNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
