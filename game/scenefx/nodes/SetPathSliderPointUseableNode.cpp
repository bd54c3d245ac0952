/*
 * Marks path points as useable or not for sliders. In passes the flag from the "Enable" socket to
 * the PathSliderPoint of each living target, and the same flag goes to the whole list.
 */
#include "game/scenefx/nodes/SetPathSliderPointUseableNode.h"

#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void SetPathSliderPointUseableNode::In(const std::vector<engine::GameObject*>& target,
                                       bool enable) {
  for (engine::GameObject* object : target) {
    // Null and destroyed entries are dropped before the component lookup, which would otherwise be
    // called on them.
    if (!engine::IsAlive(object)) continue;
    if (auto* point = object->GetComponent<PathSliderPoint>()) point->SetUseable(enable);
  }
}

void SetPathSliderPointUseableNode::DescribeSockets(
    engine::NodeAdapter<SetPathSliderPointUseableNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int enable = a.Socket("Enable", true);
  a.Needs(target, "PathSliderPoint");
  // The flag is read when the input fires, so one node can enable points at one time and disable
  // them at another.
  a.Input("In", [=](SetPathSliderPointUseableNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target), s.Bool(enable));
   }).Output("Out", &SetPathSliderPointUseableNode::Out);
}

void SetPathSliderPointUseableNode::RegisterType(
    engine::TypeBuilder<SetPathSliderPointUseableNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
