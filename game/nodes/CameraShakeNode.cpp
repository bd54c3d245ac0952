#include "game/nodes/CameraShakeNode.h"

#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/core/CindralController.h"

namespace cindral {

void CameraShakeNode::In(const std::string& shake_data_name, float duration, float magnitude) {
  CindralController* controller = CindralController::Instance();
  CameraController* driver = controller != nullptr ? controller->GetCameraController() : nullptr;
  if (driver == nullptr) return;
  if (auto* helper = driver->GetComponent<CameraShakeHelper>())
    helper->Shake(shake_data_name, duration, magnitude);
}

void CameraShakeNode::RegisterType(engine::TypeBuilder<CameraShakeNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
