/*
 * Stores a whole number from a level graph in the scene's blackboard. DescribeSockets ties the
 * "In" socket to a lambda that reads the three inputs and calls In, which wraps the value in a
 * Variant and passes it to the board.
 */
#include "game/scenefx/nodes/SetBlackboardIntNode.h"

#include "engine/base/Variant.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/BlackboardAccess.h"

namespace cindral {

void SetBlackboardIntNode::In(const std::string& object_name, const std::string& variable_name,
                              int value) {
  // A null board turns the step into a no-op, so graphs can run where Board finds none.
  if (ObjectSyncBlackboard* board = BlackboardAccess::Board(kFriendlyName))
    board->Set(object_name, variable_name, engine::Variant(value));
}

void SetBlackboardIntNode::DescribeSockets(engine::NodeAdapter<SetBlackboardIntNode>& a) {
  int object = a.Socket("Object Name Reference", std::string());
  int variable = a.Socket("Variable Name", std::string());
  int value = a.Socket("Value", 0);
  // Socket numbers are captured by copy, so the lambda does not depend on these locals after the
  // function returns.
  a.Input("In", [=](SetBlackboardIntNode& n, const engine::SocketValues& s) {
     n.In(s.Text(object), s.Text(variable), s.Int(value));
   }).Output("Out", &SetBlackboardIntNode::Out);
}

void SetBlackboardIntNode::RegisterType(engine::TypeBuilder<SetBlackboardIntNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
