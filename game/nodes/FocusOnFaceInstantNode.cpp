/*
 * Makes a face current on the game controller in a single call, with no input block to hold and no
 * finished event to wait for.
 */
#include "game/nodes/FocusOnFaceInstantNode.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/CindralController.h"

namespace cindral {

void FocusOnFaceInstantNode::In(engine::GameObject* face) {
  // A null or destroyed face ends the call without a log entry, and the current face stays as it
  // was.
  if (!engine::IsAlive(face)) return;
  if (CindralController* controller = CindralController::Instance()) {
    controller->SetCurrentFace(face);
  } else {
    engine::Log::Error("Focus On Face Instant: there is no game controller");
  }
}

void FocusOnFaceInstantNode::RegisterType(engine::TypeBuilder<FocusOnFaceInstantNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void FocusOnFaceInstantNode::DescribeSockets(engine::NodeAdapter<FocusOnFaceInstantNode>& a) {
  int face = a.Socket("Face");
  a.Needs(face, "Face");
  a.Input("In", [=](FocusOnFaceInstantNode& n, const engine::SocketValues& s) {
     n.In(s.Object(face));
   }).Output("Out", &FocusOnFaceInstantNode::Out);
}

}  // namespace cindral
