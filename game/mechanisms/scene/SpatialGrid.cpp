/*
 * Files components into a flat array of cells by world x and z and answers radius and nearest
 * searches from the cells around a point. Build measures the bounds, Init lays out empty cells and
 * Add files each item. Lookups turn a position into an unclamped index with CellIndexOf, and
 * GetCell then clamps it to the border. Entries keep the position given to Add, so an item that
 * moves later is still found at its old place until the grid is rebuilt. Both searches reuse
 * scratch_ as their cell list.
 */
#include "game/mechanisms/scene/SpatialGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"

namespace cindral {
namespace {

// Floors a cell coordinate into int range; NaN reads as 0.
int CellCoordinate(float value) {
  float f = std::floor(value);
  if (!(f == f)) return 0;
  constexpr float kLimit = 1e9f;
  // The clamp comes before the cast because converting an out-of-range float to int is undefined.
  // The limit also leaves room for ring offsets: 1e9 + 1e9 + 1 still fits a 32-bit int.
  return static_cast<int>(std::clamp(f, -kLimit, kLimit));
}

float Size(float extent, int count) {
  float size = extent / static_cast<float>(count);
  // A NaN size fails this comparison too, so the result is always a positive divisor for
  // CellIndexOf.
  return size >= SpatialGrid::kMinCellSize ? size : SpatialGrid::kMinCellSize;
}

}  // namespace

void SpatialGrid::Build(const std::vector<engine::Component*>& items, int columns, int rows) {
  // The bounds start inverted, so the first position replaces them, and a list with no usable item
  // is recognised below by min_x still exceeding max_x.
  float min_x = std::numeric_limits<float>::infinity();
  float min_z = min_x;
  float max_x = -min_x;
  float max_z = -min_x;
  for (engine::Component* item : items) {
    if (item == nullptr) continue;
    engine::Vector3 p = item->GetTransform()->Position();
    min_x = std::min(min_x, p.x);
    min_z = std::min(min_z, p.z);
    max_x = std::max(max_x, p.x);
    max_z = std::max(max_z, p.z);
  }
  if (min_x > max_x) {
    Init(1, 1, 0.0f, 0.0f, 0.0f, 0.0f);  // nothing to bound
    return;
  }
  // Init must precede Add, since it sets the origin and cell size used for filing and empties the
  // cells. With x from 0 to 4 and four columns, cells are 1 wide; the item at x = 4 gets index 4,
  // which GetCell clamps to 3.
  Init(columns, rows, min_x, min_z, max_x, max_z);
  for (engine::Component* item : items)
    if (item != nullptr) Add(item, item->GetTransform()->Position());
}

void SpatialGrid::Init(int columns, int rows, float min_x, float min_z, float max_x, float max_z) {
  if (columns < 1 || rows < 1) {
    engine::Log::Error(engine::Str("SpatialGrid: ", columns, " x ", rows,
                                   " cells asked for; at least one each way is used"));
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
  }
  cell_size_ = engine::Vector2(Size(max_x - min_x, columns), Size(max_z - min_z, rows));
  origin_ = engine::Vector2(min_x, min_z);
  columns_ = columns;
  rows_ = rows;
  // Drops all earlier entries and invalidates any GridCell pointers or references handed out
  // before.
  cells_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), GridCell{});
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) cells_[static_cast<size_t>(c) * rows + r].index = {c, r};
}

void SpatialGrid::Add(engine::Component* item, const engine::Vector3& position) {
  CellAt(position).entries.push_back({position, engine::Ref<engine::Component>(item)});
}

// The result may lie outside the grid: with origin 0 and unit cells, x = -10 gives column -10.
// IsValidIndex can test for that, while GetCell would hide it.
GridIndex SpatialGrid::CellIndexOf(float x, float z) const {
  return {CellCoordinate((x - origin_.x) / cell_size_.x),
          CellCoordinate((z - origin_.y) / cell_size_.y)};
}

GridCell& SpatialGrid::GetCell(int column, int row) {
  // Lets Add and the searches work on a grid that was never initialised.
  if (cells_.empty()) Init(1, 1, 0.0f, 0.0f, 0.0f, 0.0f);
  column = std::clamp(column, 0, columns_ - 1);
  row = std::clamp(row, 0, rows_ - 1);
  // Must match the layout in Init: with 4 rows, cell (2, 1) is element 2 * 4 + 1 = 9.
  return cells_[static_cast<size_t>(column) * rows_ + row];
}

bool SpatialGrid::IsValidIndex(const GridIndex& index) const {
  return index.x >= 0 && index.x < columns_ && index.y >= 0 && index.y < rows_;
}

engine::Vector2 SpatialGrid::CellCentre(const GridIndex& index) const {
  return engine::Vector2(index.x * cell_size_.x, index.y * cell_size_.y) + cell_size_ * 0.5f +
         origin_;
}

void SpatialGrid::GetCellsAround(const engine::Vector3& position, float radius,
                                 std::vector<GridCell*>& out) {
  GridIndex c = CellIndexOf(position);
  // Never more rings than the grid has cells: further ones only repeat the border cells, and an
  // endless radius would never end.
  int nx = std::min(CellCoordinate(std::ceil(radius / cell_size_.x)), columns_);
  int nz = std::min(CellCoordinate(std::ceil(radius / cell_size_.y)), rows_);
  // A negative radius counts as no rings, which still leaves the 3 x 3 block from the extra ring
  // below.
  nx = std::max(nx, 0);
  nz = std::max(nz, 0);
  // With unit cells in a 4 x 4 grid, radius 1 around cell (0, 0) visits columns -2 to 2, clamped
  // to 0, 0, 0, 1, 2. Rows do the same, so cell (0, 0) is listed nine times.
  for (int i = -nx - 1; i <= nx + 1; ++i)
    for (int j = -nz - 1; j <= nz + 1; ++j) out.push_back(&GetCell(c.x + i, c.y + j));
}

std::vector<GridCell*> SpatialGrid::GetCellsAround(const engine::Vector3& position, float radius) {
  std::vector<GridCell*> out;
  GetCellsAround(position, radius, out);
  return out;
}

void SpatialGrid::FindWithin(const engine::Vector3& position, float radius,
                             std::vector<engine::Component*>& out) {
  scratch_.clear();
  GetCellsAround(position, radius, scratch_);
  float r2 = radius * radius;
  for (GridCell* cell : scratch_) {
    for (const GridEntry& entry : cell->entries) {
      // Cells are chosen by x and z alone, but this distance includes y, so an item far above the
      // point is left out.
      if ((entry.position - position).SqrMagnitude() < r2) {
        if (engine::Component* item = entry.item.Get()) out.push_back(item);
      }
    }
  }
}

std::vector<engine::Component*> SpatialGrid::FindWithin(const engine::Vector3& position,
                                                        float radius) {
  std::vector<engine::Component*> out;
  FindWithin(position, radius, out);
  return out;
}

engine::Component* SpatialGrid::FindNearest(const engine::Vector3& position, float radius) {
  scratch_.clear();
  GetCellsAround(position, radius, scratch_);
  engine::Component* best = nullptr;
  float best_distance = std::numeric_limits<float>::infinity();
  for (GridCell* cell : scratch_) {
    for (const GridEntry& entry : cell->entries) {
      float d = (entry.position - position).SqrMagnitude();
      // Strict comparison keeps the first of equally near items and skips repeats of the best one;
      // a NaN distance is skipped as well.
      if (!(d < best_distance)) continue;
      // Only a closer entry pays for the liveness check of its item.
      if (engine::Component* item = entry.item.Get()) {
        best = item;
        // Updated only for a live item, so a destroyed one cannot hide a live one farther away.
        best_distance = d;
      }
    }
  }
  return best;
}

}  // namespace cindral
