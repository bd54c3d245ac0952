/*
 * Unlocks the face on each live object that the Target socket delivers when In runs, passing over
 * objects without one.
 */
#include "game/nodes/UnlockFaceNode.h"

#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"

namespace cindral {

void UnlockFaceNode::In(const std::vector<engine::GameObject*>& target) {
  for (engine::GameObject* object : target) {
    // Checked before GetComponent, since the list can hold objects destroyed after the graph found
    // them.
    if (!engine::IsAlive(object)) continue;
    if (Face* face = object->GetComponent<Face>()) face->Unlock();
  }
}

void UnlockFaceNode::RegisterType(engine::TypeBuilder<UnlockFaceNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void UnlockFaceNode::DescribeSockets(engine::NodeAdapter<UnlockFaceNode>& a) {
  // The default is an empty list, so an unlinked Target unlocks nothing.
  int target = a.Socket("Target", engine::VariantList{});
  a.Needs(target, "Face");
  a.Input("In", [=](UnlockFaceNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target));
   }).Output("Out", &UnlockFaceNode::Out);
}

}  // namespace cindral
