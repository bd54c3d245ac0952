/*
 * Finds the shake helper by way of the game controller and its camera controller, and plays the
 * named shake on it. The lookup and its checks come first and gather at most one reason for
 * failure; a reason is logged and ends the step before the helper is used.
 */
#include "game/nodes/CameraShakeNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/core/CindralController.h"

namespace cindral {

void CameraShakeNode::In(const std::string& shake_data_name, float duration, float magnitude) {
  CindralController* controller = CindralController::Instance();
  // Null passes down the chain, so a missing game controller and a missing camera controller end
  // in the same message.
  CameraController* driver = controller != nullptr ? controller->GetCameraController() : nullptr;
  auto* helper = driver != nullptr ? driver->GetComponent<CameraShakeHelper>() : nullptr;
  // The shake is the level data's: a camera that cannot play it is a fault, not a quiet step.
  std::string missing;
  // The order matters: each branch relies on the pointer tested before it. The second reads the
  // driver's object name, and the third calls the helper.
  if (driver == nullptr)
    missing = "there is no camera controller";
  else if (helper == nullptr)
    missing =
        engine::Str("the camera '", driver->GetGameObject()->Name(), "' has no CameraShakeHelper");
  else if (!helper->HasShake(shake_data_name))
    missing = engine::Str("the camera's CameraShakeHelper has no shake '", shake_data_name, "'");
  if (!missing.empty()) {
    // Placement() opens the message so that the log tells which node failed. The Out output
    // returns true on this path as well.
    engine::Log::Error(engine::Str(Placement(), " (Camera Shake): ", missing, "; nothing shakes"));
    return;
  }
  helper->Shake(shake_data_name, duration, magnitude);
}

void CameraShakeNode::RegisterType(engine::TypeBuilder<CameraShakeNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void CameraShakeNode::DescribeSockets(engine::NodeAdapter<CameraShakeNode>& a) {
  int name = a.Socket("Shake Data Name", std::string());
  // Duration and magnitude both start at 1, the same defaults that In declares.
  int duration = a.Socket("Duration", 1.0f);
  int magnitude = a.Socket("Magnitude", 1.0f);
  a.Input("In", [=](CameraShakeNode& n, const engine::SocketValues& s) {
     n.In(s.Text(name), s.Float(duration), s.Float(magnitude));
   }).Output("Out", &CameraShakeNode::Out);
}

}  // namespace cindral
