#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace cindral {

// A place a movable piece can stand on, linked to neighbouring places (links are one-way as
// authored). The puzzle that owns the pieces records who stands where and routes only through
// points that CanEnter accepts.
class GizmoPathPoint : public engine::Behaviour {
 public:
  // False without a point or when another piece stands on it; a free-standing point is then
  // free; any other point is free unless a free-standing neighbour holds another piece.
  static bool CanEnter(const GizmoPathPoint* point, const engine::Component* piece);

  // The piece stands on the point (occupy) or the point is left empty.
  void SetTarget(engine::Component* piece, bool occupy);
  void SetOccupant(engine::Component* piece, bool occupy) { SetTarget(piece, occupy); }

  engine::Component* Occupant() const { return occupant_.Get(); }
  bool FreeStanding() const { return free_standing_; }
  void SetFreeStanding(bool free_standing) { free_standing_ = free_standing; }
  const std::vector<engine::Ref<GizmoPathPoint>>& Neighbours() const { return neighbours_; }
  void SetNeighbours(std::vector<engine::Ref<GizmoPathPoint>> neighbours) {
    neighbours_ = std::move(neighbours);
  }

  void OnDrawGizmos();

  static void RegisterType(engine::TypeBuilder<GizmoPathPoint>& t);

 private:
  std::vector<engine::Ref<GizmoPathPoint>> neighbours_;
  engine::Ref<engine::Component> occupant_;
  bool free_standing_ = true;
};

}  // namespace cindral
