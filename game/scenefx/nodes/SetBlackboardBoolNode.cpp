/*
 * Writes a bool from the node's sockets to the blackboard under an object name and a variable
 * name. The node keeps no copy of the value.
 */
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"

#include "engine/base/Variant.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/BlackboardAccess.h"

namespace cindral {

void SetBlackboardBoolNode::In(const std::string& object_name, const std::string& variable_name,
                               bool value) {
  // Without a board the write is skipped. The friendly name is passed along to identify the
  // calling node.
  if (ObjectSyncBlackboard* board = BlackboardAccess::Board(kFriendlyName))
    board->Set(object_name, variable_name, engine::Variant(value));
}

void SetBlackboardBoolNode::DescribeSockets(engine::NodeAdapter<SetBlackboardBoolNode>& a) {
  int object = a.Socket("Object Name Reference", std::string());
  int variable = a.Socket("Variable Name", std::string());
  int value = a.Socket("Value", false);
  // The lambda copies the three socket indices, which are locals of this function.
  a.Input("In", [=](SetBlackboardBoolNode& n, const engine::SocketValues& s) {
     n.In(s.Text(object), s.Text(variable), s.Bool(value));
   }).Output("Out", &SetBlackboardBoolNode::Out);
}

void SetBlackboardBoolNode::RegisterType(engine::TypeBuilder<SetBlackboardBoolNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
