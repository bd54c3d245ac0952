/*
 * Looks the object up once, when In runs, and keeps it in a Ref; the flags and the GameObject
 * socket answer from that Ref, so they turn to none if the object is destroyed later.
 */
#include "engine/vscript/GetGameObjectByNameNode.h"

namespace engine {

void GetGameObjectByNameNode::In(const std::string& name) {
  // An empty name skips the search and clears the earlier result.
  found_ = name.empty() ? nullptr : GameObject::Find(name);
}

void GetGameObjectByNameNode::DescribeSockets(NodeAdapter<GetGameObjectByNameNode>& a) {
  int name = a.Socket("Name", std::string());
  a.Input("In", [=](GetGameObjectByNameNode& n, const SocketValues& s) { n.In(s.Text(name)); })
      .Output("Out", &GetGameObjectByNameNode::Out)
      .Output("Found", &GetGameObjectByNameNode::Found)
      .Output("Not Found", &GetGameObjectByNameNode::NotFound)
      .Value("GameObject",
             [](const GetGameObjectByNameNode& n) { return static_cast<Object*>(n.Result()); });
}

}  // namespace engine
