/*
 * Keeps a node's links to its neighbours and picks the node a dragged item should go to. The links
 * are copied into a second list, which FindNearest walks, so a change to them has to be followed
 * by a rebuild, as Awake and SetNeighbour do.
 */
#include "game/puzzles/families/DragGridNode.h"

#include "engine/scene/Transform.h"

namespace cindral {

void DragGridNode::Awake() { BuildNeighbourList(); }

void DragGridNode::BuildNeighbourList() {
  neighbour_list_.clear();
  // Directions without a neighbour are added as null entries, which FindNearest skips.
  for (int d = 0; d < kDirections; ++d) neighbour_list_.emplace_back(GetNeighbour(d));
}

void DragGridNode::SetNeighbour(int direction, DragGridNode* node) {
  if (direction < 0 || direction >= kDirections) return;
  // The registered field can hold fewer than eight entries; without growing it, the write below
  // could land past the end.
  if (neighbours_.size() < kDirections) neighbours_.resize(kDirections);
  neighbours_[static_cast<size_t>(direction)] = node;
  BuildNeighbourList();
}

DragGridNode* DragGridNode::GetNeighbour(int direction) const {
  if (direction < 0 || direction >= kDirections ||
      static_cast<size_t>(direction) >= neighbours_.size())
    return nullptr;
  return neighbours_[static_cast<size_t>(direction)].Get();
}

bool DragGridNode::IsBlocked(const DragGridNode& node) {
  return node.Occupant() != nullptr || node.node_type_ != 1;
}

DragGridNode* DragGridNode::FindNearest(const engine::Vector3& world) {
  DragGridNode* nearest = this;
  // This node is the starting candidate without a blocked check, so the result is never null, and
  // an item standing here does not rule out its own node.
  float best = (GetTransform()->Position() - world).SqrMagnitude();
  for (const engine::Ref<DragGridNode>& ref : neighbour_list_) {
    DragGridNode* node = ref.Get();
    if (node == nullptr || IsBlocked(*node)) continue;
    float d = (node->GetTransform()->Position() - world).SqrMagnitude();
    // Squared distances give the same order as real ones. For a position 0.6 along the way to a
    // free neighbour one unit off, 0.16 beats 0.36 and the neighbour wins.
    if (d < best) {
      best = d;
      nearest = node;
    }
  }
  return nearest;
}

void DragGridNode::RegisterType(engine::TypeBuilder<DragGridNode>& t) {
  using T = DragGridNode;
  t.Base<engine::Behaviour>();
  t.Field("Neighbours", &T::neighbours_)
      .Field("Occupant", &T::occupant_)
      .Field("NodeType", &T::node_type_)
      .Field("EdgeOffset", &T::edge_offset_);
}

}  // namespace cindral
