#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/platform/SliderPathNetwork.h"
#include "game/platform/SliderPathPoint.h"
#include "game/puzzles/PuzzleItem.h"

namespace cindral {

// A cell that a listed tile must stand on for the board to be solved.
struct ColumnRowSolve {
  int column = 0;
  int row = 0;
  engine::Ref<SliderPathNetwork> solve_tile;

  static void RegisterStruct(engine::StructBuilder<ColumnRowSolve>& b);
};

// A sliding-tile board: builds its grid of points between an origin and a far corner, places
// each tile on its nearest point, and is solved when every listed tile stands on its listed
// cell after a tile has been moved. (The reset of the full board is not part of this form.)
class PuzzleItemSlidingTiles : public PuzzleItem {
 public:
  void Start() override;

  // A tile's drag ended on another point than it began.
  virtual void OnPieceMoved();
  virtual bool IsSolution() const;

  float ColumnSpacing() const { return column_spacing_; }
  float RowSpacing() const { return row_spacing_; }
  const engine::Vector3& AxisX() const { return column_axis_; }
  const engine::Vector3& AxisY() const { return row_axis_; }
  float SettleStep() const { return tile_step_; }
  const std::vector<engine::Ref<SliderPathPoint>>& Points() const { return points_; }
  // Null outside the grid.
  SliderPathPoint* PointAt(int column, int row) const;

  void SetTiles(std::vector<engine::Ref<SliderPathNetwork>> tiles) { tiles_ = std::move(tiles); }
  void SetSolution(std::vector<ColumnRowSolve> solution) { solution_ = std::move(solution); }
  void SetGrid(engine::Transform* origin, engine::Transform* far_corner, int columns, int rows) {
    grid_origin_ = origin;
    grid_far_corner_ = far_corner;
    columns_ = columns;
    rows_ = rows;
  }
  void SetTileStep(float step) { tile_step_ = step; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSlidingTiles>& t);

 private:
  bool BuildGrid();
  void ValidateGrid() const;
  void SnapTilesToPoints();

  std::vector<engine::Ref<SliderPathNetwork>> tiles_;
  std::vector<ColumnRowSolve> solution_;
  engine::Ref<engine::Transform> grid_origin_;
  engine::Ref<engine::Transform> grid_far_corner_;
  int columns_ = 0;
  int rows_ = 0;
  engine::Vector3 column_axis_{1.0f, 0.0f, 0.0f};
  engine::Vector3 row_axis_{0.0f, 1.0f, 0.0f};
  float tile_step_ = 0.1f;

  std::vector<engine::Ref<SliderPathPoint>> points_;
  float row_spacing_ = 0.0f;
  float column_spacing_ = 0.0f;
};

}  // namespace cindral
