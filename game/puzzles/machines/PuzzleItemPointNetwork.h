#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/camera/PointNetworkPiece.h"
#include "game/frontend/XmlSerializableDictionary.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class GizmoPathPoint;
class TouchRecord;

// Which piece stands on which point, by object names.
struct PointNetworkState : PuzzleItemState {
  XmlSerializableDictionary<std::string, std::string> pieces;

  static void RegisterFields(SavedStateBuilder<PointNetworkState>& b) {
    b.Base<PuzzleItemState>().Field("pieces", &PointNetworkState::pieces);
  }
};

// Pieces on a network of points, dragged along the links from their point to free points.
// The item picks the touched piece, works out the links it may travel (through points it may
// enter, up to MaxDepth steps) and hands it the touch; a snapped piece moves its occupancy to
// its new point. Solving is left to the level script.
class PuzzleItemPointNetwork : public PuzzleItem {
 public:
  void Start() override;
  void OnDestroy() override;
  void OnTouchStart(TouchRecord& touch);

  // The point nearest to the piece (a later one only when strictly nearer); null without
  // points.
  GizmoPathPoint* NearestPoint(const PointNetworkPiece* piece) const;
  // The links the piece may travel from the point.
  std::vector<PointNetworkLink> ReachableLinks(const PointNetworkPiece* piece,
                                               GizmoPathPoint* start) const;
  // The first point the piece stands on, or null.
  GizmoPathPoint* PointOf(const PointNetworkPiece* piece) const;

  void OnPieceSnapped(engine::Object* sender, const PointNetworkSnapArgs& args);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  const std::vector<engine::Ref<PointNetworkPiece>>& Pieces() const { return pieces_; }
  void SetPieces(std::vector<engine::Ref<PointNetworkPiece>> pieces) {
    pieces_ = std::move(pieces);
  }
  const std::vector<engine::Ref<GizmoPathPoint>>& Points() const { return points_; }
  void SetPoints(std::vector<engine::Ref<GizmoPathPoint>> points) { points_ = std::move(points); }
  void SetSnapRadius(float radius) { snap_radius_ = radius; }
  void SetMaxDepth(int depth) { max_depth_ = depth; }
  const engine::Vector3& DragPlaneNormal() const { return drag_plane_normal_; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemPointNetwork>& t);

 private:
  void Search(const PointNetworkPiece* piece, GizmoPathPoint* point, int depth,
              std::vector<PointNetworkLink>& links) const;
  void ClearOccupants();
  void ComputeDragPlane();

  std::vector<engine::Ref<PointNetworkPiece>> pieces_;
  std::vector<engine::Ref<GizmoPathPoint>> points_;
  float snap_radius_ = 0.3f;
  int max_depth_ = 5;

  float snap_radius_sqr_ = 0.0f;
  engine::Vector3 drag_plane_normal_;
  std::vector<engine::ScopedSubscription> snapped_;
};

}  // namespace cindral
