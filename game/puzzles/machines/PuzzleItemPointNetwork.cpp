/*
 * Runs a puzzle whose pieces are dragged along the links between points. Its central state is the
 * occupant of each point: Start fills it from where the pieces stand, OnPieceSnapped moves it when
 * a piece settles, and saving and loading carry it by name. A touch is resolved to the nearest
 * piece under the finger, the point that piece occupies starts a search through the neighbours,
 * and the links found are given to the piece before the touch is.
 */
#include "game/puzzles/machines/PuzzleItemPointNetwork.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/scenefx/setpieces/GizmoPathPoint.h"

namespace cindral {

using engine::Vector3;

namespace {

Vector3 PositionOf(const engine::Component* c) { return c->GetTransform()->Position(); }
const std::string& NameOf(const engine::Component* c) { return c->GetGameObject()->Name(); }

}  // namespace

void PuzzleItemPointNetwork::Start() {
  PuzzleItem::Start();
  // Kept squared for the distance test below: with a radius of 0.5 the limit is 0.25, so a piece
  // 0.4 away, 0.16 squared, is taken.
  snap_radius_sqr_ = snap_radius_ * snap_radius_;
  GetTouchInterface();

  // Emptied first, so that afterwards a point is occupied only if a piece stands near it.
  ClearOccupants();
  for (const auto& piece_ref : pieces_) {
    PointNetworkPiece* piece = piece_ref.Get();
    if (piece == nullptr) continue;
    for (const auto& point_ref : points_) {
      GizmoPathPoint* point = point_ref.Get();
      if (point == nullptr) continue;
      if ((PositionOf(piece) - PositionOf(point)).SqrMagnitude() < snap_radius_sqr_) {
        point->SetOccupant(piece, true);
        // Moves the piece exactly onto its point, so the occupant and the visible position agree
        // from the start.
        piece->GetTransform()->SetPosition(PositionOf(point));
      }
    }
  }

  // Has to come before the loop below, which copies the normal into each piece.
  ComputeDragPlane();

  snapped_.clear();
  for (const auto& piece_ref : pieces_) {
    PointNetworkPiece* piece = piece_ref.Get();
    // The loop above passes over missing pieces silently; they are reported here, once each.
    if (piece == nullptr) {
      engine::Log::Error("A point network lists a missing piece; it is left out", this);
      continue;
    }
    piece->SetOwner(this);
    piece->SetDragPlaneNormal(drag_plane_normal_);
    snapped_.emplace_back(piece->Snapped.Add(this, &PuzzleItemPointNetwork::OnPieceSnapped));
  }
}

void PuzzleItemPointNetwork::OnDestroy() {
  snapped_.clear();
  for (const auto& piece_ref : pieces_) {
    PointNetworkPiece* piece = piece_ref.Get();
    // A piece may have been given another owner since Start, so only those that still name this
    // network are released.
    if (piece != nullptr && piece->Owner() == this) piece->SetOwner(nullptr);
  }
  PuzzleItem::OnDestroy();
}

// Takes the normal from the first point that passes the test, looking only at its first two
// neighbours. If the offsets from them are (1,0,0) and (0,1,0), the dot product is 0 and the
// normal is (0,0,1); with the neighbours swapped it is (0,0,-1). When no point passes, the normal
// stays zero.
void PuzzleItemPointNetwork::ComputeDragPlane() {
  drag_plane_normal_ = Vector3::Zero();
  for (const auto& point_ref : points_) {
    const GizmoPathPoint* point = point_ref.Get();
    if (point == nullptr || point->Neighbours().size() < 2) continue;
    const GizmoPathPoint* n0 = point->Neighbours()[0].Get();
    const GizmoPathPoint* n1 = point->Neighbours()[1].Get();
    if (n0 == nullptr || n1 == nullptr) continue;
    Vector3 a = PositionOf(point) - PositionOf(n0);
    Vector3 b = PositionOf(point) - PositionOf(n1);
    if (std::fabs(Vector3::Dot(a, b)) < 0.707f) {
      drag_plane_normal_ = Vector3::Cross(a, b).Normalized();
      return;
    }
  }
}

void PuzzleItemPointNetwork::ClearOccupants() {
  for (const auto& point_ref : points_)
    if (GizmoPathPoint* point = point_ref.Get()) point->SetOccupant(nullptr, false);
}

// Looks at distance alone: occupied points count too, and no radius limits the result. Null comes
// back for a null piece or when no point is present.
GizmoPathPoint* PuzzleItemPointNetwork::NearestPoint(const PointNetworkPiece* piece) const {
  if (piece == nullptr) return nullptr;
  GizmoPathPoint* best = nullptr;
  float best_gap = 0.0f;
  for (const auto& point_ref : points_) {
    GizmoPathPoint* point = point_ref.Get();
    if (point == nullptr) continue;
    float gap = (PositionOf(point) - PositionOf(piece)).SqrMagnitude();
    // The null test lets the first point in at any distance; on a tie the earlier point stays.
    if (best == nullptr || gap < best_gap) {
      best = point;
      best_gap = gap;
    }
  }
  return best;
}

GizmoPathPoint* PuzzleItemPointNetwork::PointOf(const PointNetworkPiece* piece) const {
  for (const auto& point_ref : points_) {
    GizmoPathPoint* point = point_ref.Get();
    // Without the test for a null piece, a null argument would match the first empty point, whose
    // occupant is null as well.
    if (point != nullptr && piece != nullptr && point->Occupant() == piece) return point;
  }
  return nullptr;
}

// Gives the links in the order the search finds them; the list is empty when there is no start or
// when no neighbour of it can be entered.
std::vector<PointNetworkLink> PuzzleItemPointNetwork::ReachableLinks(const PointNetworkPiece* piece,
                                                                     GizmoPathPoint* start) const {
  std::vector<PointNetworkLink> links;
  if (start == nullptr) return links;
  Search(piece, start, 0, links);
  return links;
}

// Walks the neighbours depth first, with one list shared by all branches, so a link found on one
// path is not walked again from another. The start has depth 0 and the limit itself is still
// searched: max_depth_ 0 gives the links at the start, and 2 allows paths of three links.
void PuzzleItemPointNetwork::Search(const PointNetworkPiece* piece, GizmoPathPoint* point,
                                    int depth, std::vector<PointNetworkLink>& links) const {
  if (depth > max_depth_) return;
  for (const auto& neighbour_ref : point->Neighbours()) {
    GizmoPathPoint* n = neighbour_ref.Get();
    if (n == nullptr || !GizmoPathPoint::CanEnter(n, piece)) continue;
    bool known = false;
    for (const PointNetworkLink& link : links) {
      if (link.Joins(point, n)) {
        known = true;
        break;
      }
    }
    if (known) continue;
    // Recorded before the recursion, so the deeper calls already find this link in the list; added
    // afterwards, it could be walked again from further down.
    links.push_back(PointNetworkLink{point, n});
    Search(piece, n, depth + 1, links);
  }
}

// A touch that hits no piece goes to the camera, as does one without a main camera to cast from.
// Once a piece is hit the camera no longer gets the touch: it goes to the piece, or is cancelled
// if the piece cannot take it or has nowhere to go.
void PuzzleItemPointNetwork::OnTouchStart(TouchRecord& touch) {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    engine::Log::Error("The point network has no main camera; the touch goes to the camera", this);
    HandTouchToCamera(touch);
    return;
  }
  const engine::Vector2& pixel = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(Vector3(pixel.x, pixel.y, 0.0f));
  PointNetworkPiece* hit_piece = nullptr;
  float nearest = 0.0f;
  for (const auto& piece_ref : pieces_) {
    PointNetworkPiece* piece = piece_ref.Get();
    if (piece == nullptr) continue;
    engine::Collider* collider = piece->Collider();
    if (collider == nullptr) continue;
    engine::RaycastHit hit;
    if (!collider->Raycast(ray, hit, engine::Mathf::Infinity)) continue;
    // Pieces can overlap on the screen, so all are tested and the one nearest along the ray wins.
    if (hit_piece == nullptr || hit.distance < nearest) {
      hit_piece = piece;
      nearest = hit.distance;
    }
  }
  if (hit_piece == nullptr) {
    HandTouchToCamera(touch);
    return;
  }
  // The start comes from the occupants, not from the piece's position, so it is only as good as
  // what Start, OnPieceSnapped and LoadState have recorded.
  GizmoPathPoint* point = PointOf(hit_piece);
  if (point == nullptr) {
    engine::Log::Warning(engine::Str("The piece ", NameOf(hit_piece),
                                     " stands on no network point; the touch is cancelled"),
                         this);
    CancelTouch(touch);
    return;
  }
  // Searched afresh for each touch on a piece, so no links from an earlier drag are reused.
  std::vector<PointNetworkLink> links = ReachableLinks(hit_piece, point);
  if (links.empty()) {
    CancelTouch(touch);
    return;
  }
  // Set before the handover, so the piece has its links and its start by the time its receiver
  // gets the touch.
  hit_piece->SetSegments(std::move(links), point);
  TouchInterface* receiver = hit_piece->GetComponent<TouchInterface>();
  if (receiver == nullptr || !HandTouchTo(touch, receiver)) {
    engine::Log::Error(engine::Str("The piece ", NameOf(hit_piece),
                                   " has no touch receiver; the touch is cancelled"),
                       this);
    CancelTouch(touch);
  }
}

void PuzzleItemPointNetwork::OnPieceSnapped(engine::Object* sender,
                                            const PointNetworkSnapArgs& args) {
  auto* piece = dynamic_cast<PointNetworkPiece*>(sender);
  GizmoPathPoint* target = args.point.Get();
  if (piece == nullptr || target == nullptr) return;
  // The old point is cleared before the target is filled. When a piece snaps back to the point it
  // left, both are the same, and the other order would leave that point empty.
  for (const auto& point_ref : points_) {
    GizmoPathPoint* point = point_ref.Get();
    if (point != nullptr && point->Occupant() == piece) point->SetOccupant(nullptr, false);
  }
  target->SetOccupant(piece, true);
}

std::unique_ptr<SavedState> PuzzleItemPointNetwork::CreateSavedState() {
  return std::make_unique<PointNetworkState>();
}

void PuzzleItemPointNetwork::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PointNetworkState*>(&state);
  if (record == nullptr) return;
  // The record may already hold entries, and emplace would keep those instead of the present
  // points.
  record->pieces.clear();
  for (const auto& point_ref : points_) {
    const GizmoPathPoint* point = point_ref.Get();
    // Saving goes by points, so a piece that occupies none gets no entry.
    if (point == nullptr || point->Occupant() == nullptr) continue;
    const std::string& piece_name = NameOf(point->Occupant());
    // The names are the save's keys: a second piece of the same name cannot be kept.
    if (!record->pieces.emplace(piece_name, NameOf(point)).second)
      engine::Log::Warning(engine::Str("Two network pieces are named ", piece_name,
                                       "; only the first one's point is saved"),
                           this);
  }
}

void PuzzleItemPointNetwork::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PointNetworkState*>(&state);
  if (record == nullptr) return;
  // Clears what Start found from the scene positions, so only the saved entries count. A piece
  // without an entry keeps its position but occupies no point.
  ClearOccupants();
  // Both names are looked up in list order and the first match wins, so the names have to be
  // unique for a piece to return to its own point.
  for (const auto& [piece_name, point_name] : record->pieces) {
    GizmoPathPoint* point = nullptr;
    for (const auto& point_ref : points_) {
      GizmoPathPoint* p = point_ref.Get();
      if (p != nullptr && NameOf(p) == point_name) {
        point = p;
        break;
      }
    }
    PointNetworkPiece* piece = nullptr;
    for (const auto& piece_ref : pieces_) {
      PointNetworkPiece* p = piece_ref.Get();
      if (p != nullptr && NameOf(p) == piece_name) {
        piece = p;
        break;
      }
    }
    if (point == nullptr || piece == nullptr) {
      engine::Log::Error(engine::Str("The saved network point ", point_name, " or piece ",
                                     piece_name, " is not in the scene; the entry is skipped"),
                         this);
      // One bad entry does not stop the load; the remaining pieces are still placed.
      continue;
    }
    // Sets occupant and position together, as Start does; with only one of them a later touch
    // would start its search away from where the piece is seen.
    point->SetOccupant(piece, true);
    piece->GetTransform()->SetPosition(PositionOf(point));
  }
}

void PuzzleItemPointNetwork::RegisterType(engine::TypeBuilder<PuzzleItemPointNetwork>& t) {
  using C = PuzzleItemPointNetwork;
  t.Base<PuzzleItem>()
      .Field("Pieces", &C::pieces_)
      .Field("Points", &C::points_)
      .Field("SnapRadius", &C::snap_radius_)
      .Field("MaxDepth", &C::max_depth_)
      .Message("OnTouchStart", &C::OnTouchStart);
}

}  // namespace cindral
