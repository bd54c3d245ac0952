/*
 * Forwards the graph's Enable value to a static camera setting; the node keeps no state, so the
 * last value sent stays in force until something sets it again.
 */
#include "game/nodes/EnableCameraZoomNode.h"

#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"

namespace cindral {

void EnableCameraZoomNode::In(bool enable) { CameraController::SetZoomEnabled(enable); }

void EnableCameraZoomNode::RegisterType(engine::TypeBuilder<EnableCameraZoomNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void EnableCameraZoomNode::DescribeSockets(engine::NodeAdapter<EnableCameraZoomNode>& a) {
  // An unset Enable reads as false, so triggering the node without it forbids zoom.
  int enable = a.Socket("Enable", false);
  a.Input("In", [=](EnableCameraZoomNode& n, const engine::SocketValues& s) {
     n.In(s.Bool(enable));
   }).Output("Out", &EnableCameraZoomNode::Out);
}

}  // namespace cindral
