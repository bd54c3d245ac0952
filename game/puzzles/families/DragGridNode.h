#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One node of the grid a grid-bound drag moves on: up to eight neighbours (0 and 4 along the
// vertical axis, 2 and 6 along the horizontal), the item standing on it, and its type (only
// type 1 can be entered).
class DragGridNode : public engine::Behaviour {
 public:
  static constexpr int kDirections = 8;

  void Awake() override;

  // None outside 0..7 or where there is no neighbour.
  DragGridNode* GetNeighbour(int direction) const;
  // Occupied, or of a type that cannot be entered.
  static bool IsBlocked(const DragGridNode& node);
  // This node or the free neighbour nearest the position (ties: the first, this node first).
  DragGridNode* FindNearest(const engine::Vector3& world);

  engine::Component* Occupant() const { return occupant_.Get(); }
  void SetOccupant(engine::Component* occupant) { occupant_ = occupant; }
  int NodeType() const { return node_type_; }
  void SetNodeType(int type) { node_type_ = type; }
  float EdgeOffset() const { return edge_offset_; }
  void SetEdgeOffset(float offset) { edge_offset_ = offset; }
  // Also refreshes the neighbour list.
  void SetNeighbour(int direction, DragGridNode* node);

  static void RegisterType(engine::TypeBuilder<DragGridNode>& t);

 private:
  void BuildNeighbourList();

  // Indexed by direction; a shorter list has no neighbours beyond its end.
  std::vector<engine::Ref<DragGridNode>> neighbours_ = std::vector<engine::Ref<DragGridNode>>(8);
  engine::Ref<engine::Component> occupant_;
  int node_type_ = 1;
  float edge_offset_ = 0.25f;
  std::vector<engine::Ref<DragGridNode>> neighbour_list_;
};

}  // namespace cindral
