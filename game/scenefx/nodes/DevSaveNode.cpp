/*
 * Binds the save name socket and the In and Out ends to the graph; In receives the name and
 * discards it.
 */
#include "game/scenefx/nodes/DevSaveNode.h"

namespace cindral {

void DevSaveNode::DescribeSockets(engine::NodeAdapter<DevSaveNode>& a) {
  int name = a.Socket(kSaveNameSocket, std::string());
  a.Input("In", [=](DevSaveNode& n, const engine::SocketValues& s) {
     n.In(s.Text(name));
   }).Output("Out", &DevSaveNode::Out);
}

void DevSaveNode::RegisterType(engine::TypeBuilder<DevSaveNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
