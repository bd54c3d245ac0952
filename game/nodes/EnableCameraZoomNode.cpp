#include "game/nodes/EnableCameraZoomNode.h"

#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"

namespace cindral {

void EnableCameraZoomNode::In(bool enable) { CameraController::SetZoomEnabled(enable); }

void EnableCameraZoomNode::RegisterType(engine::TypeBuilder<EnableCameraZoomNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
