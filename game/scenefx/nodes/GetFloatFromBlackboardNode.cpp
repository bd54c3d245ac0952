/*
 * Fetches a float from the blackboard on In and holds it for the Value output. The fallback is
 * fixed at 0, as the node has no socket for it. value_ starts at 0 too, so Value gives the same
 * number before the first In as after a failed read.
 */
#include "game/scenefx/nodes/GetFloatFromBlackboardNode.h"

#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/BlackboardAccess.h"

namespace cindral {

float GetFloatFromBlackboardNode::In(const std::string& object_name,
                                     const std::string& variable_name) {
  ObjectSyncBlackboard* board = BlackboardAccess::Board(kFriendlyName);
  float value = board != nullptr ? board->GetValue<float>(object_name, variable_name, 0.0f) : 0.0f;
  // Overwritten on each run, so an earlier 2.5 does not outlive a read that finds nothing.
  value_ = value;
  return value;
}

void GetFloatFromBlackboardNode::DescribeSockets(
    engine::NodeAdapter<GetFloatFromBlackboardNode>& a) {
  int object = a.Socket("Object Name Reference", std::string());
  int variable = a.Socket("Variable Name", std::string());
  a.Input("In", [=](GetFloatFromBlackboardNode& n,
                    const engine::SocketValues& s) { n.In(s.Text(object), s.Text(variable)); })
      .Output("Out", &GetFloatFromBlackboardNode::Out)
      .Value("Value", [](const GetFloatFromBlackboardNode& n) { return n.Value(); });
}

void GetFloatFromBlackboardNode::RegisterType(engine::TypeBuilder<GetFloatFromBlackboardNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
