#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/platform/SliderPathNetwork.h"
#include "game/platform/SliderPathPoint.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

// A cell that a listed tile must stand on for the board to be solved.
struct ColumnRowSolve {
  int column = 0;
  int row = 0;
  engine::Ref<SliderPathNetwork> solve_tile;

  static void RegisterStruct(engine::StructBuilder<ColumnRowSolve>& b);
};

// A sliding-tile board: builds its grid of points between an origin and a far corner, places
// each tile on its nearest point, hands each touch to the tile under the finger (or to the
// camera), and is solved when every listed tile stands on its listed cell after a tile has been
// moved. Its reset button empties one chosen cell, a tile at a time, each step waiting for the
// moved tile to settle, and then waits for IsResetFinished before the tiles can be touched again.
class PuzzleItemSlidingTiles : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnResetButtonReleased(engine::Object* sender, const engine::EventArgs& args);

  // Hooks of boards built on this one.
  virtual void OnResetStarted() {}
  virtual bool IsResetFinished() { return true; }
  // A tile's drag ended on another point than it began.
  virtual void OnTileMoved();
  virtual bool IsSolution() const;

  // Every tile back at its local position of the start, then onto its nearest point.
  void RestoreInitialTilePositions();
  void SetTileCollidersEnabled(bool enabled);
  // One reset move: colliders off, and a tile moved towards emptying the reset cell (or the
  // wait for the hook when it is empty already).
  void ResetStep();
  // Moves the cell's tile into its first free neighbour; false when there is none.
  bool TryMoveTileToEmptyNeighbour(SliderPathPoint* cell);
  // Moves the one tile nearest to the cell (searching outwards from it, breadth first) that can
  // step into a free neighbour; false when no tile can move at all.
  bool FreeCell(SliderPathPoint* target);

  float ColumnSpacing() const { return column_spacing_; }
  float RowSpacing() const { return row_spacing_; }
  const engine::Vector3& AxisX() const { return column_axis_; }
  const engine::Vector3& AxisY() const { return row_axis_; }
  float TileStep() const { return tile_step_; }
  bool IsResetting() const { return resetting_ != 0; }
  int ResetPhase() const { return reset_phase_; }
  bool TilesSettled() const { return tiles_settled_ != 0; }
  const std::vector<engine::Vector3>& InitialTilePositions() const {
    return initial_tile_positions_;
  }
  const std::vector<engine::Ref<SliderPathNetwork>>& Tiles() const { return tiles_; }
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
  void SetAxes(const engine::Vector3& column_axis, const engine::Vector3& row_axis) {
    column_axis_ = column_axis;
    row_axis_ = row_axis;
  }
  void SetResetCell(int column, int row) {
    reset_empty_column_ = column;
    reset_empty_row_ = row;
  }
  void SetResetButton(PuzzleItemButton* button) { reset_button_ = button; }
  PuzzleItemButton* ResetButton() const { return reset_button_.Get(); }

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
  int reset_empty_column_ = 0;
  int reset_empty_row_ = 0;
  engine::Ref<PuzzleItemButton> reset_button_;
  float tile_step_ = 0.1f;

  std::vector<engine::Ref<SliderPathPoint>> points_;
  std::unordered_map<const SliderPathPoint*, size_t> point_index_;
  std::vector<engine::Vector3> initial_tile_positions_;
  float row_spacing_ = 0.0f;
  float column_spacing_ = 0.0f;
  int resetting_ = 0;
  int reset_phase_ = 0;
  int tiles_settled_ = 1;
  // The outward search's work lists, kept between steps.
  std::vector<SliderPathPoint*> search_queue_;
  std::vector<unsigned char> search_seen_;
};

}  // namespace cindral
