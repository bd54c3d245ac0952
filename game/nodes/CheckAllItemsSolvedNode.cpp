/*
 * Counts the solved puzzle items in a list and sorts the count into exactly one of three flags,
 * which the graph reads as outputs. Each run works the flags out afresh, so nothing carries over
 * from an earlier one.
 */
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
  // Compared with the full list size, so an entry skipped above still counts against "all": three
  // entries with one destroyed reach at most 2 of 3, which is partial. none_ has to be ruled out
  // first, because for an empty list 0 == 0 would hold as well.
  all_ = !none_ && solved == instance.size();
  some_ = !none_ && !all_;
}

void CheckAllItemsSolvedNode::RegisterType(engine::TypeBuilder<CheckAllItemsSolvedNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void CheckAllItemsSolvedNode::DescribeSockets(engine::NodeAdapter<CheckAllItemsSolvedNode>& a) {
  int instance = a.Socket("Instance", engine::VariantList{});
  a.Needs(instance, "PuzzleItem");
  a.Input("In", [=](CheckAllItemsSolvedNode& n,
                    const engine::SocketValues& s) { n.In(s.Objects(instance)); })
      .Output("Out", &CheckAllItemsSolvedNode::Out)
      .Output("None Solved", &CheckAllItemsSolvedNode::NoneSolved)
      .Output("Partially Solved", &CheckAllItemsSolvedNode::PartiallySolved)
      .Output("All Solved", &CheckAllItemsSolvedNode::AllSolved);
}

}  // namespace cindral
