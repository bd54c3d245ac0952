/*
 * Writes a float from the node's sockets to the blackboard under an object name and a variable
 * name, and keeps nothing itself.
 */
#include "game/scenefx/nodes/SetBlackboardFloatNode.h"

#include "engine/base/Variant.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/BlackboardAccess.h"

namespace cindral {

void SetBlackboardFloatNode::In(const std::string& object_name, const std::string& variable_name,
                                float value) {
  // The Variant is made from a float, so the variable is written as a float; a read as an int then
  // gives that reader's default.
  if (ObjectSyncBlackboard* board = BlackboardAccess::Board(kFriendlyName))
    board->Set(object_name, variable_name, engine::Variant(value));
}

void SetBlackboardFloatNode::DescribeSockets(engine::NodeAdapter<SetBlackboardFloatNode>& a) {
  int object = a.Socket("Object Name Reference", std::string());
  int variable = a.Socket("Variable Name", std::string());
  // The 0.0f makes this a float socket, matching s.Float in the lambda below.
  int value = a.Socket("Value", 0.0f);
  a.Input("In", [=](SetBlackboardFloatNode& n, const engine::SocketValues& s) {
     n.In(s.Text(object), s.Text(variable), s.Float(value));
   }).Output("Out", &SetBlackboardFloatNode::Out);
}

void SetBlackboardFloatNode::RegisterType(engine::TypeBuilder<SetBlackboardFloatNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
