/*
 * Lets a graph grant either the goggles or one lens through a single text input, handed on to the
 * shared controller.
 */
#include "game/nodes/AddToGogglesNode.h"

#include "engine/base/Log.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void AddToGogglesNode::In(const std::string& lens_name) {
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) {
    engine::Log::Error("Add to Goggles: there is no eyepiece controller");
    // Both branches below call through the controller, so there is nothing left to do without it.
    return;
  }
  if (lens_name.empty()) {
    goggles->AddGoggles();
  } else {
    // The name goes on unchecked; whether such a lens exists is left to the controller.
    goggles->AddLens(lens_name);
  }
}

void AddToGogglesNode::RegisterType(engine::TypeBuilder<AddToGogglesNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void AddToGogglesNode::DescribeSockets(engine::NodeAdapter<AddToGogglesNode>& a) {
  int lens = a.Socket("LensName", std::string());
  a.Input("In", [=](AddToGogglesNode& n, const engine::SocketValues& s) { n.In(s.Text(lens)); })
      .Output("Out", &AddToGogglesNode::Out)
      .Raises("On Dismissed", &AddToGogglesNode::OnDismissed);
}

}  // namespace cindral
