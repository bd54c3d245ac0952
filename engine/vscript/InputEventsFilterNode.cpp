#include "engine/vscript/InputEventsFilterNode.h"

#include "engine/input/Input.h"

namespace engine {

void InputEventsFilterNode::In(int key_code) {
  down_ = Input::GetKeyDown(key_code);
  held_ = Input::GetKey(key_code);
  up_ = Input::GetKeyUp(key_code);
}

void InputEventsFilterNode::DescribeSockets(NodeAdapter<InputEventsFilterNode>& a) {
  int key = a.Socket("Key Code", 0);
  a.Input("In", [=](InputEventsFilterNode& n, const SocketValues& s) { n.In(s.Int(key)); })
      .Output("Input Down", &InputEventsFilterNode::InputDown)
      .Output("Input Held", &InputEventsFilterNode::InputHeld)
      .Output("Input Up", &InputEventsFilterNode::InputUp);
}

}  // namespace engine
