#include "game/nodes/SliderFindNewPathNode.h"

#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void SliderFindNewPathNode::In(const std::vector<engine::GameObject*>& slider) {
  for (engine::GameObject* object : slider) {
    if (!engine::IsAlive(object)) continue;
    if (auto* follower = object->GetComponent<PathFollower>()) follower->FindNewPath();
  }
}

void SliderFindNewPathNode::RegisterType(engine::TypeBuilder<SliderFindNewPathNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
