#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace cindral {

// A cell's column (x) and row (y).
struct GridIndex {
  int x = 0;
  int y = 0;
};

struct GridEntry {
  engine::Vector3 position;
  engine::Ref<engine::Component> item;
};

struct GridCell {
  GridIndex index;
  std::vector<GridEntry> entries;
};

// Buckets components by their world x and z into a rectangle of cells, so that those near a
// point, or the nearest one, are found without testing every component. Positions outside the
// grid belong to the nearest border cell. Not a component.
class SpatialGrid {
 public:
  // Below this a cell size is raised to it: components sharing one x or z still get a grid.
  static constexpr float kMinCellSize = 1e-4f;

  // Bounds over the components' positions, then every component added. An empty list gives an
  // empty 1 x 1 grid at the origin. Bounds of no extent get the smallest cell size.
  void Build(const std::vector<engine::Component*>& items, int columns, int rows);
  // Columns and rows below 1 become 1 (logged).
  void Init(int columns, int rows, float min_x, float min_z, float max_x, float max_z);
  void Add(engine::Component* item, const engine::Vector3& position);

  GridIndex CellIndexOf(float x, float z) const;
  GridIndex CellIndexOf(const engine::Vector3& position) const {
    return CellIndexOf(position.x, position.z);
  }
  // Clamped into the grid.
  GridCell& GetCell(int column, int row);
  GridCell& GetCell(const GridIndex& index) { return GetCell(index.x, index.y); }
  GridCell& CellAt(float x, float z) { return GetCell(CellIndexOf(x, z)); }
  GridCell& CellAt(const engine::Vector3& position) { return GetCell(CellIndexOf(position)); }
  bool IsValidIndex(const GridIndex& index) const;
  engine::Vector2 CellCentre(const GridIndex& index) const;

  // The cells within the radius and a ring beyond, clamped to the border (so border cells may
  // be listed more than once; a radius wider than the grid counts as the grid's width).
  // Appends to `out`.
  void GetCellsAround(const engine::Vector3& position, float radius, std::vector<GridCell*>& out);
  std::vector<GridCell*> GetCellsAround(const engine::Vector3& position, float radius);
  // Items strictly within the radius, once per listing of their cell. Appends to `out`.
  void FindWithin(const engine::Vector3& position, float radius,
                  std::vector<engine::Component*>& out);
  std::vector<engine::Component*> FindWithin(const engine::Vector3& position, float radius);
  // The nearest item of the cells searched (even beyond the radius); null when they hold none.
  engine::Component* FindNearest(const engine::Vector3& position, float radius);

  const engine::Vector2& CellSize() const { return cell_size_; }
  const engine::Vector2& Origin() const { return origin_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

 private:
  // Cells by column then row.
  std::vector<GridCell> cells_;
  engine::Vector2 cell_size_{1.0f, 1.0f};
  engine::Vector2 origin_{0.0f, 0.0f};
  int columns_ = 1;
  int rows_ = 1;
  std::vector<GridCell*> scratch_;
};

}  // namespace cindral
