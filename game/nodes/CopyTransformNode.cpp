/*
 * Copies position and rotation from one object's transform to another's once per run, reading and
 * writing in the same space. Later movement of the source is not followed.
 */
#include "game/nodes/CopyTransformNode.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

void CopyTransformNode::In(engine::GameObject* source, engine::GameObject* dest, bool copy_local) {
  if (!engine::IsAlive(source) || !engine::IsAlive(dest)) {
    engine::Log::Warning("Copy Transform needs a source and a destination");
    return;
  }
  engine::Transform* from = source->GetTransform();
  engine::Transform* to = dest->GetTransform();
  // The modes differ when the parents do. Take a source at local x 1 under an unrotated, unscaled
  // parent at x 10, and a destination without a parent: local mode puts the destination at world x
  // 1, world mode at 11.
  if (copy_local) {
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
  } else {
    to->SetPosition(from->Position());
    to->SetRotation(from->Rotation());
  }
}

void CopyTransformNode::RegisterType(engine::TypeBuilder<CopyTransformNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void CopyTransformNode::DescribeSockets(engine::NodeAdapter<CopyTransformNode>& a) {
  int source = a.Socket("Source");
  int dest = a.Socket("Dest");
  int local = a.Socket("Copy local space (world if false)", true);
  a.Input("In", [=](CopyTransformNode& n, const engine::SocketValues& s) {
     n.In(s.Object(source), s.Object(dest), s.Bool(local));
   }).Output("Out", &CopyTransformNode::Out);
}

}  // namespace cindral
