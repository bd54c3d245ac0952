#include "game/nodes/LockFaceNode.h"

#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"

namespace cindral {

void LockFaceNode::In(const std::vector<engine::GameObject*>& target) {
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    if (Face* face = object->GetComponent<Face>()) face->Lock();
  }
}

void LockFaceNode::RegisterType(engine::TypeBuilder<LockFaceNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
