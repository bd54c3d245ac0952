/*
 * In measures once and stores the result; objects that move later do not change Distance until In
 * runs again.
 */
#include "engine/vscript/GetDistanceNode.h"

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void GetDistanceNode::In(GameObject* a, GameObject* b) {
  // Both pointers are tested before either transform is read; a missing one gives 0, the same as
  // two objects at one point.
  distance_ = a != nullptr && b != nullptr
                  ? Vector3::Distance(a->GetTransform()->Position(), b->GetTransform()->Position())
                  : 0.0f;
}

void GetDistanceNode::DescribeSockets(NodeAdapter<GetDistanceNode>& a) {
  int lhs = a.Socket("A");
  int rhs = a.Socket("B");
  a.Input("In",
          [=](GetDistanceNode& n, const SocketValues& s) { n.In(s.Object(lhs), s.Object(rhs)); })
      .Output("Out", &GetDistanceNode::Out)
      .Value("Distance", [](const GetDistanceNode& n) { return n.Distance(); });
}

}  // namespace engine
