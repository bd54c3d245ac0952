/*
 * Passes the A and B sockets, both 0 by default, to In and leaves the six outputs to
 * ComparisonOutputs, which reads them through Relations().
 */
#include "engine/vscript/CompareFloatNode.h"

namespace engine {

void CompareFloatNode::DescribeSockets(NodeAdapter<CompareFloatNode>& a) {
  int lhs = a.Socket("A", float{});
  int rhs = a.Socket("B", float{});
  a.Input("In",
          [=](CompareFloatNode& n, const SocketValues& s) { n.In(s.Float(lhs), s.Float(rhs)); });
  ComparisonOutputs::Describe<NodeAdapter<CompareFloatNode>, CompareFloatNode>(a);
}

}  // namespace engine
