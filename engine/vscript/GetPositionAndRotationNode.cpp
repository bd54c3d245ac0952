/*
 * In copies the target's placement into two stored vectors, which the sockets return until In runs
 * again.
 */
#include "engine/vscript/GetPositionAndRotationNode.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void GetPositionAndRotationNode::In(GameObject* target, bool local) {
  // Both vectors are reset so that the previous target's placement does not stay readable.
  if (target == nullptr) {
    position_ = rotation_ = Vector3();
    return;
  }
  Transform* t = target->GetTransform();
  // One flag picks the space for both reads: a child at local (1, 2, 3) under a parent at (10, 0,
  // 0) gives (11, 2, 3) in world space.
  position_ = local ? t->LocalPosition() : t->Position();
  rotation_ = local ? t->LocalEulerAngles() : t->EulerAngles();
}

void GetPositionAndRotationNode::DescribeSockets(NodeAdapter<GetPositionAndRotationNode>& a) {
  int target = a.Socket("Target");
  int local = a.Socket("Get Local", false);
  a.Input("In", [=](GetPositionAndRotationNode& n,
                    const SocketValues& s) { n.In(s.Object(target), s.Bool(local)); })
      .Output("Out", &GetPositionAndRotationNode::Out)
      .Value("Position", [](const GetPositionAndRotationNode& n) { return n.Position(); })
      .Value("Rotation", [](const GetPositionAndRotationNode& n) { return n.Rotation(); });
}

}  // namespace engine
