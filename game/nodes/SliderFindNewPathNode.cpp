/*
 * Passes a graph's "In" call on to the PathFollower of each object in the "Slider" socket; the
 * path work itself is done by the follower.
 */
#include "game/nodes/SliderFindNewPathNode.h"

#include "engine/scene/GameObject.h"
#include "engine/vscript/SocketValues.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void SliderFindNewPathNode::In(const std::vector<engine::GameObject*>& slider) {
  for (engine::GameObject* object : slider) {
    // Tested before GetComponent, since the list can hold null or destroyed objects; one such
    // entry does not stop the rest.
    if (!engine::IsAlive(object)) continue;
    if (auto* follower = object->GetComponent<PathFollower>()) follower->FindNewPath();
  }
}

void SliderFindNewPathNode::DescribeSockets(engine::NodeAdapter<SliderFindNewPathNode>& a) {
  // Defaults to an empty list, so an unset socket makes In do nothing.
  int slider = a.Socket("Slider", engine::VariantList{});
  a.Needs(slider, "PathFollower");
  a.Input("In", [=](SliderFindNewPathNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(slider));
   }).Output("Out", &SliderFindNewPathNode::Out);
}

void SliderFindNewPathNode::RegisterType(engine::TypeBuilder<SliderFindNewPathNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
