/*
 * Binds the Bool socket, false by default, to In and publishes the stored value and its negation
 * as two outputs.
 */
#include "engine/vscript/CompareBoolNode.h"

namespace engine {

void CompareBoolNode::DescribeSockets(NodeAdapter<CompareBoolNode>& a) {
  int value = a.Socket("Bool", false);
  a.Input("In", [=](CompareBoolNode& n, const SocketValues& s) { n.In(s.Bool(value)); })
      .Output("True", &CompareBoolNode::True)
      .Output("False", &CompareBoolNode::False);
}

}  // namespace engine
