#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class MaterialFloatFader;
class PuzzleItemButton;

// The saved record of the knight board: the captures in order, every tile's world rotation in
// tile order, where the knight stands and the board state.
struct PuzzleItemKnightTilesState : PuzzleItemState {
  std::vector<int> captured_targets;
  std::vector<engine::Quaternion> tile_rotations;
  int current_tile = 0;
  int board_state = 0;
  // The step of a flip in progress, so that a board saved mid-flip finishes that flip's
  // consequence (a capture, the return home) after a load.
  int step = 0;

  static void RegisterFields(SavedStateBuilder<PuzzleItemKnightTilesState>& b) {
    b.Base<PuzzleItemState>()
        .Field("CapturedTargets", &PuzzleItemKnightTilesState::captured_targets)
        .Field("TileRotations", &PuzzleItemKnightTilesState::tile_rotations)
        .Field("CurrentTile", &PuzzleItemKnightTilesState::current_tile)
        .Field("BoardState", &PuzzleItemKnightTilesState::board_state)
        .Field("Step", &PuzzleItemKnightTilesState::step);
  }
};

// A board of button tiles on which an unseen chess knight moves. Pressing the lit home tile
// lights every tile a knight's move reaches; pressing one of those moves the knight there and
// flips the tile left and the tile entered by half a turn. Landing on a target captures it and
// sends the knight home; a captured tile is never reachable again. Four captures solve the
// board, whatever the target list holds. A tile's index is row x Columns + column, rows
// counted from index 0.
class PuzzleItemKnightTiles : public PuzzleItem {
 public:
  static constexpr int kWaitingForHome = 0;
  static constexpr int kWaitingForMove = 1;
  static constexpr int kFlipping = 2;
  static constexpr int kSolved = 3;

  static constexpr int kContinue = 0;
  static constexpr int kTargetCaptured = 1;
  static constexpr int kReturningHome = 2;

  static constexpr int kCapturesToSolve = 4;

  void Start() override;
  void Update() override;

  bool IsCurrentTile(int index) const { return current_tile_ == index; }
  int CurrentTile() const { return current_tile_; }
  int BoardState() const { return board_state_; }
  const std::vector<int>& CapturedTargets() const { return captured_; }
  // The tiles a knight's move from a reaches on a columns x rows board, in direction order
  // (two rows up and left, up and right, two down and left, down and right, two columns left
  // and up, left and down, two right and up, right and down), without captured tiles.
  static std::vector<int> ReachableTiles(int a, int columns, int rows,
                                         const std::vector<int>& captured);
  std::vector<int> ReachableFrom(int a) const;

  void SetTiles(std::vector<engine::Ref<PuzzleItemButton>> tiles) { tiles_ = std::move(tiles); }
  void SetTileLights(std::vector<engine::Ref<MaterialFloatFader>> lights) {
    tile_lights_ = std::move(lights);
  }
  void SetFlipAxis(const engine::Vector3& axis) { flip_axis_ = axis; }
  void SetFlipSpeed(float speed) { flip_speed_ = speed; }
  void SetTargetTiles(std::vector<int> targets) { target_tiles_ = std::move(targets); }
  void SetStartTile(int tile) { start_tile_ = tile; }
  void SetBoardSize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
  }
  void SetFlipSounds(std::vector<engine::Ref<engine::AudioClip>> sounds) {
    flip_sounds_ = std::move(sounds);
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemKnightTiles>& t);

 private:
  struct Flip {
    engine::Ref<engine::Transform> tile;
    engine::Quaternion target;
  };

  // False (logged, the item inert) when the board cannot be played as configured.
  bool CheckConfiguration();
  int TileCount() const { return columns_ * rows_; }
  bool IsTarget(int index) const;
  bool IsCaptured(int index) const;
  void OnTileReleased(engine::Object* sender, const engine::EventArgs& args);
  void FadeLight(int index, bool in);
  void FadeReachable(int from, bool in);
  void StartFlips(std::initializer_list<int> tiles);
  void FinishFlips();

  std::vector<engine::Ref<PuzzleItemButton>> tiles_;
  std::vector<engine::Ref<MaterialFloatFader>> tile_lights_;
  engine::Vector3 flip_axis_{1.0f, 0.0f, 0.0f};
  float flip_speed_ = 100.0f;
  std::vector<int> target_tiles_;
  int start_tile_ = 0;
  int columns_ = 4;
  int rows_ = 4;
  std::vector<engine::Ref<engine::AudioClip>> flip_sounds_;

  int board_state_ = kWaitingForHome;
  int step_ = kContinue;
  int current_tile_ = 0;
  std::vector<int> captured_;
  std::vector<Flip> flips_;
  bool lock_pending_ = false;
};

}  // namespace cindral
