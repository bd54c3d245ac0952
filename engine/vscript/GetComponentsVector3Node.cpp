/*
 * In stores the vector from its one input socket, and the three value sockets read the parts of
 * that stored copy.
 */
#include "engine/vscript/GetComponentsVector3Node.h"

namespace engine {

void GetComponentsVector3Node::DescribeSockets(NodeAdapter<GetComponentsVector3Node>& a) {
  int input = a.Socket("Input Vector3", Vector3());
  // The socket index is captured by value because the lambda runs after this call has returned.
  a.Input("In", [=](GetComponentsVector3Node& n,
                    const SocketValues& s) { n.In(s.At(input).Get<Vector3>(Vector3())); })
      .Output("Out", &GetComponentsVector3Node::Out)
      .Value("X", [](const GetComponentsVector3Node& n) { return n.X(); })
      .Value("Y", [](const GetComponentsVector3Node& n) { return n.Y(); })
      .Value("Z", [](const GetComponentsVector3Node& n) { return n.Z(); });
}

}  // namespace engine
