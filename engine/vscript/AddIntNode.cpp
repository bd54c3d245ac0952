/*
 * Adds the two sockets' integers with wrap-around and publishes the stored sum. Float Result is
 * converted from that sum, so it shows the wrapped value too.
 */
#include "engine/vscript/AddIntNode.h"

#include <cstdint>

namespace engine {

// 2147483647 + 1 is stored as -2147483648.
void AddIntNode::In(int a, int b) {
  // Unsigned arithmetic: an overflow wraps instead of being undefined.
  result_ = static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void AddIntNode::DescribeSockets(NodeAdapter<AddIntNode>& a) {
  int lhs = a.Socket("A", 0);
  int rhs = a.Socket("B", 0);
  a.Input("In", [=](AddIntNode& n, const SocketValues& s) { n.In(s.Int(lhs), s.Int(rhs)); })
      .Output("Out", &AddIntNode::Out)
      .Value("Result", [](const AddIntNode& n) { return n.Result(); })
      .Value("Float Result", [](const AddIntNode& n) { return n.FloatResult(); });
}

}  // namespace engine
