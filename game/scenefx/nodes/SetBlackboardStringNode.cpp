/*
 * Stores a text from a level graph in the scene's blackboard. The lambda made in DescribeSockets
 * reads object, variable and value from their sockets and calls In, which looks up the board on
 * each call and hands it the text as a Variant.
 */
#include "game/scenefx/nodes/SetBlackboardStringNode.h"

#include "engine/base/Variant.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/BlackboardAccess.h"

namespace cindral {

void SetBlackboardStringNode::In(const std::string& object_name, const std::string& variable_name,
                                 const std::string& value) {
  // The board is fetched anew each time instead of being kept in the node; when the lookup gives
  // null, nothing is written.
  if (ObjectSyncBlackboard* board = BlackboardAccess::Board(kFriendlyName))
    board->Set(object_name, variable_name, engine::Variant(value));
}

void SetBlackboardStringNode::DescribeSockets(engine::NodeAdapter<SetBlackboardStringNode>& a) {
  int object = a.Socket("Object Name Reference", std::string());
  int variable = a.Socket("Variable Name", std::string());
  int value = a.Socket("Value", std::string());
  // All three inputs are read as text, in the order in which In takes them; swapping two would
  // still compile.
  a.Input("In", [=](SetBlackboardStringNode& n, const engine::SocketValues& s) {
     n.In(s.Text(object), s.Text(variable), s.Text(value));
   }).Output("Out", &SetBlackboardStringNode::Out);
}

void SetBlackboardStringNode::RegisterType(engine::TypeBuilder<SetBlackboardStringNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
