/*
 * Resets the solved flag of puzzle items given as objects by a level graph; the lambda in
 * DescribeSockets passes the object list to In.
 */
#include "game/scenefx/nodes/SetItemUnsolvedNode.h"

#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

void SetItemUnsolvedNode::In(const std::vector<engine::GameObject*>& target) {
  for (engine::GameObject* object : target) {
    // Lists may hold null or destroyed objects, so this test has to come before GetComponent.
    if (!engine::IsAlive(object)) continue;
    // The lookup by PuzzleItem also finds derived items such as a PuzzleItemButton.
    if (auto* item = object->GetComponent<PuzzleItem>()) item->ClearSolvedFlag();
  }
}

void SetItemUnsolvedNode::DescribeSockets(engine::NodeAdapter<SetItemUnsolvedNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  a.Needs(target, "PuzzleItem");
  a.Input("In", [=](SetItemUnsolvedNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target));
   }).Output("Out", &SetItemUnsolvedNode::Out);
}

void SetItemUnsolvedNode::RegisterType(engine::TypeBuilder<SetItemUnsolvedNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
