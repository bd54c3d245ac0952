/*
 * Binds a free 2D drag to linked grid nodes, so that the item occupies one node at a time and its
 * range ends where the free nodes around it do. Start picks the first node, and a touch move may
 * hand the item on to a nearer one. Occupancy is kept on the nodes, which is how items on one grid
 * block each other. Limits reflect the occupancy of the moment they are computed, so they are
 * taken again after a node change and when a touch begins.
 */
#include "game/puzzles/families/PuzzleItemDrag2DVariant.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Vector3;

namespace {
SignedAxis AsAxis(int value) { return static_cast<SignedAxis>(value); }
}  // namespace

// The old node is released before the new one is taken, so passing the current node again leaves
// it occupied; the reverse order would empty it.
void PuzzleItemDrag2DVariant::SetNode(DragGridNode* node) {
  if (DragGridNode* current = current_node_.Get()) current->SetOccupant(nullptr);
  if (node != nullptr) node->SetOccupant(this);
  current_node_ = node;
}

float PuzzleItemDrag2DVariant::Limit(int direction, int axis, bool lower) const {
  SignedAxis a = AsAxis(axis);
  const DragGridNode* walk = current_node_.Get();
  // Links may run in a loop: a node met again ends the walk like a missing neighbour.
  std::vector<const DragGridNode*> visited{walk};
  while (true) {
    const DragGridNode* next = walk->GetNeighbour(direction);
    if (next == nullptr)
      return MathUtil::GetAxisComponent(a, walk->GetTransform()->LocalPosition());
    // Tested before the loop check because the item's own node counts as blocked: a chain leading
    // back to it at 0 with an edge offset of 0.25 gives an upper limit of -0.25.
    if (DragGridNode::IsBlocked(*next)) {
      Vector3 p = next->GetTransform()->LocalPosition();
      // The offset points back towards the item: a blocked node at 2 with offset 0.25 gives an
      // upper limit of 1.75, one at 1 a lower limit of 1.25.
      float edge = lower ? next->EdgeOffset() : -next->EdgeOffset();
      p = MathUtil::SetAxisComponent(a, p, MathUtil::GetAxisComponent(a, p) + edge);
      return MathUtil::GetAxisComponent(a, p);
    }
    if (std::find(visited.begin(), visited.end(), next) != visited.end())
      return MathUtil::GetAxisComponent(a, walk->GetTransform()->LocalPosition());
    visited.push_back(next);
    walk = next;
  }
}

void PuzzleItemDrag2DVariant::RecomputeLimits() {
  if (current_node_.Get() == nullptr) return;
  SetMinHorizontal(Limit(6, HorizontalAxis(), true));
  SetMaxHorizontal(Limit(2, HorizontalAxis(), false));
  SetMinVertical(Limit(0, VerticalAxis(), true));
  SetMaxVertical(Limit(4, VerticalAxis(), false));
}

// Breadth-first search in which seen is both the visited set and the queue; it grows during the
// loop, hence the index. Needs a start node, which is also the result when no free node is nearer.
DragGridNode* PuzzleItemDrag2DVariant::NearestReachable(const Vector3& world) const {
  DragGridNode* start = start_node_.Get();
  DragGridNode* best = start;
  float best_distance = (start->GetTransform()->Position() - world).SqrMagnitude();
  std::vector<DragGridNode*> seen{start};
  for (size_t i = 0; i < seen.size(); ++i) {
    for (int d = 0; d < DragGridNode::kDirections; ++d) {
      DragGridNode* node = seen[i]->GetNeighbour(d);
      if (node == nullptr || std::find(seen.begin(), seen.end(), node) != seen.end()) continue;
      seen.push_back(node);
      // A blocked node cannot be the result but is already queued, so free nodes behind it are
      // still found.
      if (DragGridNode::IsBlocked(*node)) continue;
      float distance = (node->GetTransform()->Position() - world).SqrMagnitude();
      if (distance < best_distance) {
        best_distance = distance;
        best = node;
      }
    }
  }
  return best;
}

void PuzzleItemDrag2DVariant::Start() {
  PuzzleItemDrag2D::Start();
  DragGridNode* start = start_node_.Get();
  if (start == nullptr) {
    ReportConfigurationError("StartNode", "a grid-bound drag needs the node it starts on");
    return;
  }
  if (IsRestored()) {
    // The saved position stands; the item takes the free node under it.
    SetNode(NearestReachable(GetTransform()->Position()));
  } else {
    GetTransform()->SetPosition(start->GetTransform()->Position());
    SetNode(start);
  }
  RecomputeLimits();
}

void PuzzleItemDrag2DVariant::OnTouchStart(TouchRecord& touch) {
  PuzzleItemDrag2D::OnTouchStart(touch);
  if (snap_on_release_) snapping_ = false;
  // Other items may have changed nodes since the limits were last taken.
  RecomputeLimits();
}

void PuzzleItemDrag2DVariant::OnTouchMove(TouchRecord& touch) {
  PuzzleItemDrag2D::OnTouchMove(touch);
  DragGridNode* current = current_node_.Get();
  if (current == nullptr) return;
  DragGridNode* nearest = current->FindNearest(GetTransform()->Position());
  if (nearest == current) return;
  SetNode(nearest);
  RecomputeLimits();
}

void PuzzleItemDrag2DVariant::OnTouchEnd(TouchRecord& touch) {
  PuzzleItemDrag2D::OnTouchEnd(touch);
  if (snap_on_release_) snapping_ = true;
}

void PuzzleItemDrag2DVariant::Update() {
  PuzzleItemDrag2D::Update();
  DragGridNode* node = current_node_.Get();
  if (!snapping_ || node == nullptr) return;
  // Held at the node until the next touch.
  engine::Transform* transform = GetTransform();
  // Covers a share of the remaining distance each frame: speed 10 at 60 frames a second closes a
  // sixth of it. Both positions are local, so item and node need the same parent space.
  transform->SetLocalPosition(Vector3::Lerp(transform->LocalPosition(),
                                            node->GetTransform()->LocalPosition(),
                                            snap_speed_ * engine::Time::DeltaTime()));
}

void PuzzleItemDrag2DVariant::RegisterType(engine::TypeBuilder<PuzzleItemDrag2DVariant>& t) {
  using T = PuzzleItemDrag2DVariant;
  t.Base<PuzzleItemDrag2D>()
      .Field("Grid", &T::grid_)
      .Field("StartNode", &T::start_node_)
      .Field("SnapOnRelease", &T::snap_on_release_)
      .Field("SnapSpeed", &T::snap_speed_)
      .Field("SnapTolerance", &T::snap_tolerance_);
}

}  // namespace cindral
