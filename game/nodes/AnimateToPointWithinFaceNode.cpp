/*
 * Hands a camera move to the game controller and raises Finished from the callback given with it.
 * The move may outlast the call to In, so the callback checks a token owned by the node before it
 * touches the node.
 */
#include "game/nodes/AnimateToPointWithinFaceNode.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/core/CindralController.h"

namespace cindral {

void AnimateToPointWithinFaceNode::In(engine::GameObject* target, float speed_factor) {
  // A target that is not alive ends the step silently: no move is requested and Finished is not
  // raised for it.
  if (!engine::IsAlive(target)) return;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Error("Animate To Point Within Face: there is no game controller");
    return;
  }
  // The callback holds a weak reference, so it does not keep the token alive. Once the node is
  // destroyed, lock() yields null and the && stops before Finished, a member of the dead node, is
  // read.
  std::weak_ptr<int> alive = alive_token_;
  controller->MoveCameraWithinFace(target->GetTransform(), [this, alive] {
    if (alive.lock() && Finished.HasHandlers()) Finished.Invoke(this);
  });
  // Without a camera controller the speed factor is dropped, though the move has already been
  // requested.
  if (CameraController* driver = controller->GetCameraController())
    driver->SetSpeedFactor(speed_factor);
}

void AnimateToPointWithinFaceNode::RegisterType(
    engine::TypeBuilder<AnimateToPointWithinFaceNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void AnimateToPointWithinFaceNode::DescribeSockets(
    engine::NodeAdapter<AnimateToPointWithinFaceNode>& a) {
  int target = a.Socket("Target Transform");
  int speed = a.Socket("Speed Factor", 1.0f);
  a.Input("In", [=](AnimateToPointWithinFaceNode& n,
                    const engine::SocketValues& s) { n.In(s.Object(target), s.Float(speed)); })
      .Output("Out", &AnimateToPointWithinFaceNode::Out)
      .Raises("Finished", &AnimateToPointWithinFaceNode::Finished);
}

}  // namespace cindral
