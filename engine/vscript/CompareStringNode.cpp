/*
 * Binds two text sockets to In, which compares them with std::string equality, and publishes the
 * result as Same and its opposite.
 */
#include "engine/vscript/CompareStringNode.h"

namespace engine {

void CompareStringNode::DescribeSockets(NodeAdapter<CompareStringNode>& a) {
  int lhs = a.Socket("A", std::string());
  int rhs = a.Socket("B", std::string());
  a.Input("In",
          [=](CompareStringNode& n, const SocketValues& s) { n.In(s.Text(lhs), s.Text(rhs)); })
      .Output("Same", &CompareStringNode::Same)
      .Output("Different", &CompareStringNode::Different);
}

}  // namespace engine
