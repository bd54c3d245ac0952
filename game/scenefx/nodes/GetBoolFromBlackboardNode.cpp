/*
 * Reads one bool from the blackboard when In runs and keeps it in value_, from which the Value,
 * True and False outputs all answer. DescribeSockets captures the socket indices, and the In
 * lambda uses them to fetch the names at run time. Before the first In, value_ is false, so False
 * already holds.
 */
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"

#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/BlackboardAccess.h"

namespace cindral {

bool GetBoolFromBlackboardNode::In(const std::string& object_name,
                                   const std::string& variable_name) {
  ObjectSyncBlackboard* board = BlackboardAccess::Board(kFriendlyName);
  bool value = board != nullptr ? board->GetValue<bool>(object_name, variable_name, false) : false;
  // Stored even when the read fell back, so a missing board turns an earlier true back to false.
  value_ = value;
  return value;
}

void GetBoolFromBlackboardNode::DescribeSockets(engine::NodeAdapter<GetBoolFromBlackboardNode>& a) {
  int object = a.Socket("Object Name Reference", std::string());
  int variable = a.Socket("Variable Name", std::string());
  a.Input("In", [=](GetBoolFromBlackboardNode& n,
                    const engine::SocketValues& s) { n.In(s.Text(object), s.Text(variable)); })
      .Output("Out", &GetBoolFromBlackboardNode::Out)
      .Value("Value", [](const GetBoolFromBlackboardNode& n) { return n.Value(); })
      .Output("True", &GetBoolFromBlackboardNode::True)
      .Output("False", &GetBoolFromBlackboardNode::False);
}

void GetBoolFromBlackboardNode::RegisterType(engine::TypeBuilder<GetBoolFromBlackboardNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
