/*
 * Passes the A and B sockets, both 0 by default, to In and takes the six outputs from the shared
 * ComparisonOutputs.
 */
#include "engine/vscript/CompareIntNode.h"

namespace engine {

void CompareIntNode::DescribeSockets(NodeAdapter<CompareIntNode>& a) {
  int lhs = a.Socket("A", int{});
  int rhs = a.Socket("B", int{});
  a.Input("In", [=](CompareIntNode& n, const SocketValues& s) { n.In(s.Int(lhs), s.Int(rhs)); });
  ComparisonOutputs::Describe<NodeAdapter<CompareIntNode>, CompareIntNode>(a);
}

}  // namespace engine
