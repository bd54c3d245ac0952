/*
 * Stores the eyepiece's state when the node's input fires, and answers both outputs from that one
 * stored flag, so they are always opposite.
 */
#include "game/playeraids/CompareGogglesStateNode.h"

#include "engine/base/Log.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

CompareGogglesStateNode& CompareGogglesStateNode::In() {
  GogglesController* goggles = GogglesController::Instance();
  if (goggles == nullptr) {
    engine::Log::Error("Compare Goggles State: no eyepiece in the scene; taken as off");
    // Overwrites the previous answer, so an "on" from an earlier run does not linger once the
    // eyepiece is gone.
    goggles_on_ = false;
    return *this;
  }
  goggles_on_ = goggles->IsActive();
  return *this;
}

void CompareGogglesStateNode::DescribeSockets(engine::NodeAdapter<CompareGogglesStateNode>& a) {
  a.Input("In", [](CompareGogglesStateNode& n, const engine::SocketValues&) { n.In(); })
      .Output("Goggles On", &CompareGogglesStateNode::GogglesOn)
      .Output("Goggles Off", &CompareGogglesStateNode::GogglesOff);
}

}  // namespace cindral
