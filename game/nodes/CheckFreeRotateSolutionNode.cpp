/*
 * Turns the solved target index of a free-rotate item into a row of boolean outputs, at most one
 * of them set. In refreshes the row, and the numbered outputs read it back through Solution.
 */
#include "game/nodes/CheckFreeRotateSolutionNode.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"

namespace cindral {

void CheckFreeRotateSolutionNode::In(engine::GameObject* instance) {
  if (!engine::IsAlive(instance)) return;
  auto* item = instance->GetComponent<PuzzleItemFreeRotateWithSolution>();
  if (item == nullptr) return;
  // Cleared only after both early returns; done earlier, a missing item would wipe the previous
  // answer. Index 2 then sets output 2 alone, while -1 or 6 leaves the row all false.
  outputs_.fill(false);
  int index = item->SolvedTargetIndex();
  if (index >= 0 && index < kOutputs) outputs_[static_cast<size_t>(index)] = true;
}

bool CheckFreeRotateSolutionNode::Solution(int index) const {
  return index >= 0 && index < kOutputs && outputs_[static_cast<size_t>(index)];
}

void CheckFreeRotateSolutionNode::RegisterType(
    engine::TypeBuilder<CheckFreeRotateSolutionNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void CheckFreeRotateSolutionNode::DescribeSockets(
    engine::NodeAdapter<CheckFreeRotateSolutionNode>& a) {
  int instance = a.Socket("Instance");
  a.Needs(instance, "PuzzleItemFreeRotateWithSolution");
  a.Input("In", [=](CheckFreeRotateSolutionNode& n, const engine::SocketValues& s) {
    n.In(s.Object(instance));
  });
  // Each lambda holds its own copy of k, so output "3" keeps asking for Solution(3) after the loop
  // has moved on.
  for (int k = 0; k < kOutputs; ++k) {
    a.OutputFn(std::to_string(k),
               [k](const CheckFreeRotateSolutionNode& n) { return n.Solution(k); });
  }
}

}  // namespace cindral
