/*
 * Runs a board of tiles that slide between the points of a rectangular grid. Start builds the
 * points, links neighbours, places the tiles, and only then records their positions and subscribes
 * the reset button. Each point's Network is the shared record of which tile stands there: placing
 * tiles clears it, reset moves update it, and the reset search reads it to find free cells. A
 * reset is a small state machine: the button's handler makes the first move through ResetStep, and
 * Update waits for the tiles to settle and calls ResetStep again, until the chosen cell is empty
 * or no tile can move.
 */
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"

#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

using engine::Vector3;

void ColumnRowSolve::RegisterStruct(engine::StructBuilder<ColumnRowSolve>& b) {
  b.Field("Column", &ColumnRowSolve::column)
      .Field("Row", &ColumnRowSolve::row)
      .Field("SolveTile", &ColumnRowSolve::solve_tile);
}

void PuzzleItemSlidingTiles::Start() {
  PuzzleItem::Start();
  // Without a grid the rest is skipped: the tiles stay where they are and the reset button is not
  // subscribed.
  if (!BuildGrid()) return;
  ValidateGrid();
  // Comes before the positions are recorded, so that RestoreInitialTilePositions brings tiles back
  // to places on the grid and not to where they stood before the start.
  SnapTilesToPoints();
  initial_tile_positions_.clear();
  for (const engine::Ref<SliderPathNetwork>& ref : tiles_) {
    SliderPathNetwork* tile = ref.Get();
    // A missing entry keeps its place so the positions stay in the order of the tiles.
    initial_tile_positions_.push_back(tile != nullptr ? tile->GetTransform()->LocalPosition()
                                                      : Vector3::Zero());
    if (tile == nullptr) continue;
    tile->SetDragPlaneNormal(tile->GetTransform()->InverseTransformDirection(Vector3::Up()));
    tile->set_Owner(this);
  }
  if (PuzzleItemButton* button = reset_button_.Get())
    button->ButtonReleased.Add(this, &PuzzleItemSlidingTiles::OnResetButtonReleased);
}

bool PuzzleItemSlidingTiles::BuildGrid() {
  engine::Transform* origin = grid_origin_.Get();
  engine::Transform* far = grid_far_corner_.Get();
  if (origin == nullptr || far == nullptr) {
    ReportConfigurationError(origin == nullptr ? "GridOrigin" : "GridFarCorner",
                             "the grid has no extent");
    return false;
  }
  if (columns_ < 2 || rows_ < 2) {
    ReportConfigurationError("Columns", "a grid needs at least two columns and two rows");
    return false;
  }
  engine::GameObject* grid = engine::GameObject::Create("SlidingTilesGrid", GetTransform());
  // The far corner is taken in the origin's space and projected onto each axis. With 3 columns and
  // a corner 4 units along the column axis the spacing is 4 / (3 - 1) = 2. The size check above
  // keeps both divisors at 1 or more. The axes must have unit length for the last point to land on
  // the projected corner.
  Vector3 f = origin->InverseTransformPoint(far->Position());
  column_spacing_ = Vector3::Dot(f, column_axis_) / static_cast<float>(columns_ - 1);
  row_spacing_ = Vector3::Dot(f, row_axis_) / static_cast<float>(rows_ - 1);
  points_.clear();
  point_index_.clear();
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      engine::GameObject* cell = engine::GameObject::Create(
          "Point_" + std::to_string(c) + "_" + std::to_string(r), grid->GetTransform());
      auto* point = cell->AddComponent<SliderPathPoint>();
      cell->GetTransform()->SetPosition(
          origin->TransformPoint(row_axis_ * (static_cast<float>(r) * row_spacing_) +
                                 column_axis_ * (static_cast<float>(c) * column_spacing_)));
      cell->GetTransform()->SetLocalRotation(origin->Rotation());
      // The size before the append is the new point's index, c + r * columns_. FreeCell uses it to
      // find the point's seen flag, so both containers must be filled together.
      point_index_[point] = points_.size();
      points_.emplace_back(point);
    }
  }
  // Linking needs a second pass because a cell also links to the next column and row, whose points
  // are not created yet while the first pass runs. Slots that would lead off the board are not
  // set.
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      SliderPathPoint* point = points_[static_cast<size_t>(c + r * columns_)].Get();
      if (c > 0) point->SetNeighbour(SliderPathPoint::kColumnBack, PointAt(c - 1, r));
      if (r > 0) point->SetNeighbour(SliderPathPoint::kRowBack, PointAt(c, r - 1));
      if (c < columns_ - 1) point->SetNeighbour(SliderPathPoint::kColumnOn, PointAt(c + 1, r));
      if (r < rows_ - 1) point->SetNeighbour(SliderPathPoint::kRowOn, PointAt(c, r + 1));
    }
  }
  return true;
}

SliderPathPoint* PuzzleItemSlidingTiles::PointAt(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return nullptr;
  size_t index = static_cast<size_t>(column + row * columns_);
  // The size is checked as well, since columns_ and rows_ may describe a grid that was not built:
  // a 2 x 2 board without its far corner passes the range test but has no points.
  return index < points_.size() ? points_[index].Get() : nullptr;
}

// Checks that each linked neighbour points back through one of its four slots, whichever it is. A
// one-way link is only logged, and the board carries on.
void PuzzleItemSlidingTiles::ValidateGrid() const {
  for (const engine::Ref<SliderPathPoint>& ref : points_) {
    const SliderPathPoint* point = ref.Get();
    if (point == nullptr) continue;
    for (int slot = 0; slot < 4; ++slot) {
      const SliderPathPoint* n = point->Neighbour(slot);
      if (n == nullptr) continue;
      bool mutual = false;
      for (int back = 0; back < 4; ++back) mutual = mutual || n->Neighbour(back) == point;
      if (!mutual)
        engine::Log::Error("PuzzleItemSlidingTiles: " + n->GetGameObject()->Name() +
                               " does not link back to " + point->GetGameObject()->Name(),
                           this);
    }
  }
}

void PuzzleItemSlidingTiles::SnapTilesToPoints() {
  // All points are freed before any tile is placed. On a repeated call, points that tiles have
  // since left would otherwise still count as taken, and the reset search would not see them as
  // free.
  for (const engine::Ref<SliderPathPoint>& p : points_)
    if (p.Get() != nullptr) p->set_Network(nullptr);
  for (const engine::Ref<SliderPathNetwork>& ref : tiles_) {
    SliderPathNetwork* tile = ref.Get();
    if (tile == nullptr) {
      engine::Log::Error("PuzzleItemSlidingTiles: a missing tile is skipped", this);
      continue;
    }
    SliderPathPoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<SliderPathPoint>& p : points_) {
      if (p.Get() == nullptr) continue;
      float d = (p->GetTransform()->Position() - tile->GetTransform()->Position()).SqrMagnitude();
      // The strict comparison keeps the first of several equally near points, which is the one
      // with the lowest row-major index.
      if (d < best) {
        best = d;
        nearest = p.Get();
      }
    }
    if (nearest == nullptr) continue;
    tile->SetCurrentPoint(nearest, /*keep_previous=*/true);
    tile->SnapToCurrentPoint();
  }
}

// An empty list counts as solved, while an entry whose tile is missing can never be met.
bool PuzzleItemSlidingTiles::IsSolution() const {
  for (const ColumnRowSolve& entry : solution_) {
    const SliderPathNetwork* tile = entry.solve_tile.Get();
    if (tile == nullptr) return false;
    // Both sides can be null: a tile without a point, and a listed cell outside the grid. The
    // first test keeps such a pair from counting as a match.
    if (tile->CurrentPoint() == nullptr || tile->CurrentPoint() != PointAt(entry.column, entry.row))
      return false;
  }
  return true;
}

// The solution is tested here and not when Start places the tiles, so a board that begins in its
// solved layout is not solved until a tile has been moved.
void PuzzleItemSlidingTiles::OnTileMoved() {
  if (IsSolution()) ItemSolved();
}

void PuzzleItemSlidingTiles::OnTouchStart(TouchRecord& touch) {
  engine::Camera* camera = touch.Camera();
  if (camera != nullptr && !IsMisconfigured()) {
    engine::Vector2 pixel = touch.PixelPosition();
    engine::Ray ray = camera->ScreenPointToRay(Vector3(pixel.x, pixel.y, 0.0f));
    // The first tile in list order whose collider is hit takes the touch, even if a later one lies
    // nearer the camera.
    for (const engine::Ref<SliderPathNetwork>& ref : tiles_) {
      SliderPathNetwork* tile = ref.Get();
      if (tile == nullptr) continue;
      engine::Collider* collider = tile->GetComponent<engine::Collider>();
      engine::RaycastHit hit;
      if (collider == nullptr || !collider->Raycast(ray, hit, std::numeric_limits<float>::max()))
        continue;
      TouchInterface* receiver = tile->GetComponent<TouchInterface>();
      if (receiver == nullptr) {
        engine::Log::Error("PuzzleItemSlidingTiles: the touched tile " +
                               tile->GetGameObject()->Name() + " has no touch receiver",
                           this);
        // The touch ends here with no receiver; it is not passed to the camera, because a tile was
        // in fact hit.
        return;
      }
      HandTouchTo(touch, receiver);
      return;
    }
  }
  // Dragging across the board between its tiles turns the view.
  HandTouchToCamera(touch);
}

void PuzzleItemSlidingTiles::SetTileCollidersEnabled(bool enabled) {
  for (const engine::Ref<SliderPathNetwork>& ref : tiles_) {
    SliderPathNetwork* tile = ref.Get();
    if (tile == nullptr) continue;
    if (engine::Collider* collider = tile->GetComponent<engine::Collider>())
      collider->SetEnabled(enabled);
  }
}

void PuzzleItemSlidingTiles::RestoreInitialTilePositions() {
  // The two lists can differ in length: no positions are recorded when the grid was not built, and
  // SetTiles can replace the tiles later.
  for (size_t i = 0; i < tiles_.size() && i < initial_tile_positions_.size(); ++i) {
    if (SliderPathNetwork* tile = tiles_[i].Get())
      tile->GetTransform()->SetLocalPosition(initial_tile_positions_[i]);
  }
  // Moving the transforms leaves the occupancy of the points out of date, so it is rebuilt from
  // the restored positions.
  SnapTilesToPoints();
}

void PuzzleItemSlidingTiles::OnResetButtonReleased(engine::Object* sender,
                                                   const engine::EventArgs& args) {
  OnResetStarted();
  ResetStep();
}

// Both starts a reset and continues it. No plan is kept between calls: each one looks at the
// current occupancy and makes at most one move. Phase 0 means that more moves may follow, phase 1
// that none will.
void PuzzleItemSlidingTiles::ResetStep() {
  SetTileCollidersEnabled(false);
  resetting_ = 1;
  reset_phase_ = 0;
  SliderPathPoint* target = PointAt(reset_empty_column_, reset_empty_row_);
  if (target == nullptr) {
    engine::Log::Error(engine::Str("PuzzleItemSlidingTiles: the reset cell (", reset_empty_column_,
                                   ", ", reset_empty_row_, ") is not on the board; nothing moves"),
                       this);
    // Phase 1 is entered on failure too, because only that phase lets Update switch the colliders
    // on again and end the reset.
    reset_phase_ = 1;
    return;
  }
  if (target->Network() == nullptr) {
    reset_phase_ = 1;
    return;
  }
  if (!FreeCell(target)) {
    engine::Log::Error(
        "PuzzleItemSlidingTiles: no tile can move into a free cell; the reset "
        "ends with the reset cell still taken",
        this);
    reset_phase_ = 1;
  }
}

bool PuzzleItemSlidingTiles::TryMoveTileToEmptyNeighbour(SliderPathPoint* cell) {
  if (cell == nullptr) return false;
  SliderPathNetwork* tile = cell->Network();
  if (tile == nullptr) return false;
  for (int slot = 0; slot < 4; ++slot) {
    SliderPathPoint* neighbour = cell->Neighbour(slot);
    if (neighbour == nullptr || neighbour->Network() != nullptr) continue;
    // The old and new points must change together: the target is claimed here and the old cell
    // released below, which is the free cell the next search works with.
    neighbour->set_Network(tile);
    tile->set_State(SliderPathNetwork::kSettling);
    tile->SetCurrentPoint(neighbour, /*keep_previous=*/true);
    cell->set_Network(nullptr);
    // Makes Update wait until the tiles are idle again; left at 1, the next Update would start
    // another move while this tile is still on its way.
    tiles_settled_ = 0;
    return true;
  }
  return false;
}

bool PuzzleItemSlidingTiles::FreeCell(SliderPathPoint* target) {
  // Breadth first from the target, every cell once: the first tile found that can step into a
  // free cell is one step nearer the target than the nearest free cell, so each step brings the
  // free cell one cell closer and the reset ends on every arrangement.
  search_seen_.assign(points_.size(), 0);
  search_queue_.clear();
  auto visit = [this](SliderPathPoint* cell) {
    // Cells are marked when queued, not when taken out, so a cell reached from two sides is queued
    // once. Points that are not in this grid are ignored.
    auto found = point_index_.find(cell);
    if (found == point_index_.end() || search_seen_[found->second] != 0) return;
    search_seen_[found->second] = 1;
    search_queue_.push_back(cell);
  };
  visit(target);
  // Indexing is needed because visit appends to the queue during the loop, which may move its
  // storage. On the board AB over C. with target (0, 0), A cannot move, so C is tried next and
  // steps right; the next call finds A able to step down, and the target is free.
  for (size_t head = 0; head < search_queue_.size(); ++head) {
    SliderPathPoint* cell = search_queue_[head];
    if (TryMoveTileToEmptyNeighbour(cell)) return true;
    for (int slot = 0; slot < 4; ++slot) {
      if (SliderPathPoint* neighbour = cell->Neighbour(slot)) visit(neighbour);
    }
  }
  return false;
}

void PuzzleItemSlidingTiles::Update() {
  if (resetting_ != 1) return;
  if (reset_phase_ == 0) {
    // The wait and the next move fall in separate updates: one sees every tile idle and sets the
    // flag, the following one calls ResetStep.
    if (tiles_settled_ == 0) {
      bool all_settled = true;
      for (const engine::Ref<SliderPathNetwork>& ref : tiles_) {
        const SliderPathNetwork* tile = ref.Get();
        if (tile != nullptr && tile->State() != SliderPathNetwork::kIdle) all_settled = false;
      }
      if (all_settled) tiles_settled_ = 1;
    } else {
      ResetStep();
    }
  } else if (IsResetFinished()) {
    SetTileCollidersEnabled(true);
    resetting_ = 0;
  }
}

// Only the configuration is registered. Spacings, points, recorded positions and reset state are
// left out, as they are worked out while the board runs.
void PuzzleItemSlidingTiles::RegisterType(engine::TypeBuilder<PuzzleItemSlidingTiles>& t) {
  using C = PuzzleItemSlidingTiles;
  t.Base<PuzzleItem>()
      .Description("A PuzzleItem to provide sliding tildes on a grid structure")
      .Field("Tiles", &C::tiles_)
      .Field("Solution", &C::solution_)
      .Field("GridOrigin", &C::grid_origin_)
      .Field("GridFarCorner", &C::grid_far_corner_)
      .Field("Columns", &C::columns_)
      .Field("Rows", &C::rows_)
      .Field("ColumnAxis", &C::column_axis_)
      .Field("RowAxis", &C::row_axis_)
      .Field("ResetEmptyColumn", &C::reset_empty_column_)
      .Field("ResetEmptyRow", &C::reset_empty_row_)
      .Field("ResetButton", &C::reset_button_)
      .Field("TileStep", &C::tile_step_)
      .Message("OnTouchStart", &C::OnTouchStart);
}

}  // namespace cindral
