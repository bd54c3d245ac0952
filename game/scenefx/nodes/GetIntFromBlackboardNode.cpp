/*
 * Fetches an int from the blackboard on In, with a fallback the graph supplies through its own
 * socket, and holds the result for the Value output. The fallback takes effect only once In runs;
 * until then Value gives 0.
 */
#include "game/scenefx/nodes/GetIntFromBlackboardNode.h"

#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/BlackboardAccess.h"

namespace cindral {

int GetIntFromBlackboardNode::In(const std::string& object_name, const std::string& variable_name,
                                 int default_value) {
  ObjectSyncBlackboard* board = BlackboardAccess::Board(kFriendlyName);
  // The fallback serves both failures: with a default of 5, a scene without a board and a board
  // without the variable both give 5.
  int value = board != nullptr ? board->GetValue<int>(object_name, variable_name, default_value)
                               : default_value;
  value_ = value;
  return value;
}

void GetIntFromBlackboardNode::DescribeSockets(engine::NodeAdapter<GetIntFromBlackboardNode>& a) {
  int object = a.Socket("Object Name Reference", std::string());
  int variable = a.Socket("Variable Name", std::string());
  int fallback = a.Socket("Default Value", 0);
  a.Input("In",
          [=](GetIntFromBlackboardNode& n, const engine::SocketValues& s) {
            n.In(s.Text(object), s.Text(variable), s.Int(fallback));
          })
      .Output("Out", &GetIntFromBlackboardNode::Out)
      .Value("Value", [](const GetIntFromBlackboardNode& n) { return n.Value(); });
}

void GetIntFromBlackboardNode::RegisterType(engine::TypeBuilder<GetIntFromBlackboardNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
