/*
 * Samples a switch item when In runs and holds the reading in one flag, which the two outputs
 * report as opposites. They do not follow the switch between runs; a change shows only once In
 * reads it again.
 */
#include "game/nodes/CompareSwitchStateNode.h"

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"

namespace cindral {

void CompareSwitchStateNode::In(engine::GameObject* switch_object) {
  // Until a first reading succeeds, on_ keeps its initial false and Off is reported.
  if (!engine::IsAlive(switch_object)) return;
  if (auto* item = switch_object->GetComponent<PuzzleItemSwitch>()) on_ = item->IsOn();
}

void CompareSwitchStateNode::RegisterType(engine::TypeBuilder<CompareSwitchStateNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void CompareSwitchStateNode::DescribeSockets(engine::NodeAdapter<CompareSwitchStateNode>& a) {
  int switch_object = a.Socket("Switch");
  a.Needs(switch_object, "PuzzleItemSwitch");
  a.Input("In", [=](CompareSwitchStateNode& n,
                    const engine::SocketValues& s) { n.In(s.Object(switch_object)); })
      .Output("On", &CompareSwitchStateNode::On)
      .Output("Off", &CompareSwitchStateNode::Off);
}

}  // namespace cindral
