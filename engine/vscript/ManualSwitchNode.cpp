/*
 * Turns a number counted from one into one of six member events and raises it with the node as
 * sender.
 */
#include "engine/vscript/ManualSwitchNode.h"

namespace engine {

void ManualSwitchNode::In(int output_to_use) {
  Event<EventArgs>* outputs[kOutputs] = {&Output1, &Output2, &Output3,
                                         &Output4, &Output5, &Output6};
  // This check must stay ahead of the indexing: 6 selects outputs[5], while 0, 7 and -1 leave here
  // without raising anything.
  if (output_to_use < 1 || output_to_use > kOutputs) return;
  Event<EventArgs>& event = *outputs[output_to_use - 1];
  if (event.HasHandlers()) event.Invoke(this);
}

void ManualSwitchNode::DescribeSockets(NodeAdapter<ManualSwitchNode>& a) {
  int output = a.Socket("Output To Use", 1);
  a.Input("In", [=](ManualSwitchNode& n, const SocketValues& s) { n.In(s.Int(output)); })
      .Raises("Output 1", &ManualSwitchNode::Output1)
      .Raises("Output 2", &ManualSwitchNode::Output2)
      .Raises("Output 3", &ManualSwitchNode::Output3)
      .Raises("Output 4", &ManualSwitchNode::Output4)
      .Raises("Output 5", &ManualSwitchNode::Output5)
      .Raises("Output 6", &ManualSwitchNode::Output6);
}

}  // namespace engine
