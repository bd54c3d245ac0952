/*
 * Binds In to a Value socket that defaults to 0, and exposes the stored number as Target.
 */
#include "engine/vscript/SetFloatNode.h"

namespace engine {

void SetFloatNode::DescribeSockets(NodeAdapter<SetFloatNode>& a) {
  int value = a.Socket("Value", 0.0f);
  a.Input("In", [=](SetFloatNode& n, const SocketValues& s) { n.In(s.Float(value)); })
      .Output("Out", &SetFloatNode::Out)
      .Value("Target", [](const SetFloatNode& n) { return n.Target(); });
}

}  // namespace engine
