/*
 * Hands the touches on one object's TouchInterface to another's when a level graph fires In.
 * DescribeSockets turns the two object sockets into the arguments of In, which gives up quietly if
 * either object or its TouchInterface is missing.
 */
#include "game/mechanisms/nodes/ReassignTouchNode.h"

#include "game/core/TouchInterface.h"

namespace cindral {

void ReassignTouchNode::In(engine::GameObject* touch_source, engine::GameObject* touch_target) {
  if (touch_source == nullptr || touch_target == nullptr) return;
  auto* from = touch_source->GetComponent<TouchInterface>();
  auto* to = touch_target->GetComponent<TouchInterface>();
  if (from == nullptr || to == nullptr) return;
  from->HandOverAllTouches(to);
}

void ReassignTouchNode::RegisterType(engine::TypeBuilder<ReassignTouchNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void ReassignTouchNode::DescribeSockets(engine::NodeAdapter<ReassignTouchNode>& a) {
  // Socket returns an int that the handler captures by value, since these locals are gone once
  // DescribeSockets returns.
  int source = a.Socket("TouchSource");
  int target = a.Socket("TouchTarget");
  a.Needs(source, "TouchInterface");
  a.Needs(target, "TouchInterface");
  a.Input("In", [=](ReassignTouchNode& n, const engine::SocketValues& s) {
     n.In(s.Object(source), s.Object(target));
   }).Output("Out", &ReassignTouchNode::Out);
}

}  // namespace cindral
