/*
 * Passes one flag to the path follower on each live object that a level graph hands in.
 * DescribeSockets declares the two sockets and binds the In input to a handler that reads their
 * values and calls In.
 */
#include "game/scenefx/nodes/SetSliderPointTrackingNode.h"

#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void SetSliderPointTrackingNode::In(const std::vector<engine::GameObject*>& slider, bool tracking) {
  for (engine::GameObject* object : slider) {
    if (!engine::IsAlive(object)) continue;
    // An object without a PathFollower is passed over without a word in the log.
    if (auto* follower = object->GetComponent<PathFollower>()) follower->SetDriven(tracking);
  }
}

void SetSliderPointTrackingNode::DescribeSockets(
    engine::NodeAdapter<SetSliderPointTrackingNode>& a) {
  int slider = a.Socket("Slider", engine::VariantList{});
  int tracking = a.Socket("Tracking", false);
  a.Needs(slider, "PathFollower");
  // The socket indices are locals of this function, so the handler keeps copies of them.
  a.Input("In", [=](SetSliderPointTrackingNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(slider), s.Bool(tracking));
   }).Output("Out", &SetSliderPointTrackingNode::Out);
}

void SetSliderPointTrackingNode::RegisterType(engine::TypeBuilder<SetSliderPointTrackingNode>& t) {
  t.Base<engine::GraphLogic>();
}

}  // namespace cindral
