#include "game/puzzles/families/PuzzleItemSlidingTiles.h"

#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace cindral {

using engine::Vector3;

void ColumnRowSolve::RegisterStruct(engine::StructBuilder<ColumnRowSolve>& b) {
  b.Field("Column", &ColumnRowSolve::column)
      .Field("Row", &ColumnRowSolve::row)
      .Field("SolveTile", &ColumnRowSolve::solve_tile);
}

void PuzzleItemSlidingTiles::Start() {
  PuzzleItem::Start();
  if (!BuildGrid()) return;
  ValidateGrid();
  SnapTilesToPoints();
  for (const engine::Ref<SliderPathNetwork>& ref : tiles_) {
    SliderPathNetwork* tile = ref.Get();
    if (tile == nullptr) continue;
    tile->SetDragPlaneNormal(tile->GetTransform()->InverseTransformDirection(Vector3::Up()));
    tile->set_Owner(this);
  }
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
  Vector3 f = origin->InverseTransformPoint(far->Position());
  column_spacing_ = Vector3::Dot(f, column_axis_) / static_cast<float>(columns_ - 1);
  row_spacing_ = Vector3::Dot(f, row_axis_) / static_cast<float>(rows_ - 1);
  points_.clear();
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      engine::GameObject* cell = engine::GameObject::Create(
          "Point_" + std::to_string(c) + "_" + std::to_string(r), grid->GetTransform());
      auto* point = cell->AddComponent<SliderPathPoint>();
      cell->GetTransform()->SetPosition(
          origin->TransformPoint(row_axis_ * (static_cast<float>(r) * row_spacing_) +
                                 column_axis_ * (static_cast<float>(c) * column_spacing_)));
      cell->GetTransform()->SetLocalRotation(origin->Rotation());
      points_.emplace_back(point);
    }
  }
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
  return index < points_.size() ? points_[index].Get() : nullptr;
}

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
      float d = (p->GetTransform()->Position() - tile->GetTransform()->Position()).SqrMagnitude();
      if (d < best) {
        best = d;
        nearest = p.Get();
      }
    }
    if (nearest == nullptr) continue;
    tile->SetCurrentPoint(nearest, true);
    tile->SnapToCurrentPoint();
  }
}

bool PuzzleItemSlidingTiles::IsSolution() const {
  for (const ColumnRowSolve& entry : solution_) {
    const SliderPathNetwork* tile = entry.solve_tile.Get();
    if (tile == nullptr) return false;
    if (tile->CurrentPoint() == nullptr || tile->CurrentPoint() != PointAt(entry.column, entry.row))
      return false;
  }
  return true;
}

void PuzzleItemSlidingTiles::OnPieceMoved() {
  if (IsSolution()) ItemSolved();
}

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
      .Field("TileStep", &C::tile_step_);
}

}  // namespace cindral
