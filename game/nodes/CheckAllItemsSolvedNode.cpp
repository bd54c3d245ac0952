#include "game/nodes/CheckAllItemsSolvedNode.h"

#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

void CheckAllItemsSolvedNode::In(const std::vector<engine::GameObject*>& instance) {
  size_t solved = 0;
  for (engine::GameObject* object : instance) {
    if (!engine::IsAlive(object)) continue;
    auto* item = object->GetComponent<PuzzleItem>();
    if (item != nullptr && item->IsSolved()) ++solved;
  }
  none_ = solved == 0;
  all_ = !none_ && solved == instance.size();
  some_ = !none_ && !all_;
}

void CheckAllItemsSolvedNode::RegisterType(engine::TypeBuilder<CheckAllItemsSolvedNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
