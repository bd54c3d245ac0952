/*
 * Binds the node's methods to its sockets. Set True and Set False are each registered twice, as an
 * input that writes the value and as an output that reports it.
 */
#include "engine/vscript/SetBoolNode.h"

namespace engine {

void SetBoolNode::DescribeSockets(NodeAdapter<SetBoolNode>& a) {
  a.Input("Set True", [](SetBoolNode& n, const SocketValues&) { n.SetTrue(); })
      .Input("Set False", [](SetBoolNode& n, const SocketValues&) { n.SetFalse(); })
      .Output("Out", &SetBoolNode::Out)
      .Output("Set True", &SetBoolNode::WasSetTrue)
      .Output("Set False", &SetBoolNode::WasSetFalse)
      .Value("Target", [](const SetBoolNode& n) { return n.Target(); });
}

}  // namespace engine
