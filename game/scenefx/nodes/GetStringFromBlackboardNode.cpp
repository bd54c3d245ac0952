/*
 * Fetches a text from the blackboard on In and holds it for the Value output. An empty result can
 * mean a stored empty text, a failed read or, before the first In, no read at all.
 */
#include "game/scenefx/nodes/GetStringFromBlackboardNode.h"

#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/BlackboardAccess.h"

namespace cindral {

std::string GetStringFromBlackboardNode::In(const std::string& object_name,
                                            const std::string& variable_name) {
  ObjectSyncBlackboard* board = BlackboardAccess::Board(kFriendlyName);
  std::string value = board != nullptr
                          ? board->GetValue<std::string>(object_name, variable_name, std::string())
                          : std::string();
  // value_ keeps its own copy because Value() returns a reference to it; the next In changes what
  // that reference shows. The lambda in DescribeSockets returns by value, so it hands out a copy.
  value_ = value;
  return value;
}

void GetStringFromBlackboardNode::DescribeSockets(
    engine::NodeAdapter<GetStringFromBlackboardNode>& a) {
  int object = a.Socket("Object Name Reference", std::string());
  int variable = a.Socket("Variable Name", std::string());
  a.Input("In", [=](GetStringFromBlackboardNode& n,
                    const engine::SocketValues& s) { n.In(s.Text(object), s.Text(variable)); })
      .Output("Out", &GetStringFromBlackboardNode::Out)
      .Value("Value", [](const GetStringFromBlackboardNode& n) { return n.Value(); });
}

void GetStringFromBlackboardNode::RegisterType(
    engine::TypeBuilder<GetStringFromBlackboardNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
