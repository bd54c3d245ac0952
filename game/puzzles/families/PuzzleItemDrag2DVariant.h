#pragma once

#include "engine/base/Ref.h"
#include "game/puzzles/families/DragGridNode.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"

namespace cindral {

// A free 2D drag bound to a grid of DragGridNodes: it always stands on one node, its limits
// reach over the free nodes around it up to the next blocked one (less that node's
// EdgeOffset), it takes the nearest free neighbour while dragged, and let go it glides to its
// node's centre. Two of them on one grid never share a node.
class PuzzleItemDrag2DVariant : public PuzzleItemDrag2D {
 public:
  void Start() override;
  void Update() override;
  void OnTouchStart(TouchRecord& touch) override;
  void OnTouchMove(TouchRecord& touch) override;
  void OnTouchEnd(TouchRecord& touch) override;

  DragGridNode* CurrentNode() const { return current_node_.Get(); }
  bool IsSnapping() const { return snapping_; }
  void RecomputeLimits();

  void SetStartNode(DragGridNode* node) { start_node_ = node; }
  void SetSnapOnRelease(bool snap) { snap_on_release_ = snap; }
  void SetSnapSpeed(float speed) { snap_speed_ = speed; }
  void SetSnapTolerance(float tolerance) { snap_tolerance_ = tolerance; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemDrag2DVariant>& t);

 private:
  void SetNode(DragGridNode* node);
  // The limit on the axis reached walking from the current node in the direction.
  float Limit(int direction, int axis, bool lower) const;
  // The free node of the grid nearest a restored position, searched from the start node.
  DragGridNode* NearestReachable(const engine::Vector3& world) const;

  engine::Ref<engine::Object> grid_;
  engine::Ref<DragGridNode> start_node_;
  bool snap_on_release_ = true;
  float snap_speed_ = 2.0f;
  float snap_tolerance_ = 0.1f;

  engine::Ref<DragGridNode> current_node_;
  bool snapping_ = false;
};

}  // namespace cindral
