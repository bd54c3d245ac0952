/*
 * Decides whether a piece may enter a path point and records which piece stands there. SetTarget
 * writes the occupant that CanEnter later reads, on the asked point and, when that point is not
 * free-standing, on its direct neighbours too.
 */
#include "game/scenefx/setpieces/GizmoPathPoint.h"

#include "engine/math/Color.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"

namespace cindral {

namespace {
// An empty point and one held by the asking piece both count as not held, so a piece never blocks
// itself.
bool HeldByOther(const GizmoPathPoint* point, const engine::Component* piece) {
  const engine::Component* occupant = point->Occupant();
  return occupant != nullptr && occupant != piece;
}
}  // namespace

bool GizmoPathPoint::CanEnter(const GizmoPathPoint* point, const engine::Component* piece) {
  if (point == nullptr) return false;
  if (HeldByOther(point, piece)) return false;
  if (point->free_standing_) return true;
  for (const auto& entry : point->neighbours_) {
    const GizmoPathPoint* neighbour = entry.Get();
    // Null entries are skipped, and a neighbour that is not free-standing does not block.
    if (neighbour != nullptr && neighbour->free_standing_ && HeldByOther(neighbour, piece))
      return false;
  }
  return true;
}

void GizmoPathPoint::SetTarget(engine::Component* piece, bool occupy) {
  // With occupy false the piece is ignored: the point empties even if another piece stood there.
  occupant_ = occupy ? piece : nullptr;
}

void GizmoPathPoint::OnDrawGizmos() {
  engine::Gizmos::SetColor(engine::Color(0, 0, 1, 1));
  for (const auto& entry : neighbours_)
    if (const GizmoPathPoint* neighbour = entry.Get())
      engine::Gizmos::DrawLine(GetTransform()->Position(), neighbour->GetTransform()->Position());
}

void GizmoPathPoint::RegisterType(engine::TypeBuilder<GizmoPathPoint>& t) {
  t.Base<engine::Behaviour>()
      .Field("Neighbours", &GizmoPathPoint::neighbours_)
      .Field("Occupant", &GizmoPathPoint::occupant_)
      .Field("FreeStanding", &GizmoPathPoint::free_standing_)
      .Message("OnDrawGizmos", &GizmoPathPoint::OnDrawGizmos);
}

}  // namespace cindral
