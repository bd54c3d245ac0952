/*
 * Turns one graph input into a call on the goggles controller, with the socket values read each
 * time the input fires.
 */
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
    // play_audio counts only when switching off: In(true, false) still calls Activate(true), while
    // In(false, false) calls Deactivate(false).
    goggles->Activate(true);
  } else {
    goggles->Deactivate(play_audio);
  }
}

void ToggleGogglesNode::RegisterType(engine::TypeBuilder<ToggleGogglesNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void ToggleGogglesNode::DescribeSockets(engine::NodeAdapter<ToggleGogglesNode>& a) {
  int enabled = a.Socket("Enabled", false);
  // The socket default repeats the default argument of In in the header; keep the two equal.
  int play_audio = a.Socket("Play Audio", true);
  a.Input("In", [=](ToggleGogglesNode& n, const engine::SocketValues& s) {
     n.In(s.Bool(enabled), s.Bool(play_audio));
   }).Output("Out", &ToggleGogglesNode::Out);
}

}  // namespace cindral
