#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class AudioEmitter;
class ColliderToggle;
class PuzzleItemMagnet;

// The saved record of the magnet maze: which piece is in play.
struct MagnetMazeState : PuzzleItemState {
  int current_piece = 0;

  static void RegisterFields(SavedStateBuilder<MagnetMazeState>& b) {
    b.Base<PuzzleItemState>().Field("CurrentPiece", &MagnetMazeState::current_piece);
  }
};

// A maze of steel balls driven by two magnets: pushing MagnetA to an end launches the piece in
// play one way or the other along the piece's first direction, MagnetB along its second. A
// piece that reaches a goal stops on it, switches the goal's collider on and raises "Magnet
// Goal Hit"; the next piece comes in at StartPoint when AdvancePiece is called (by scene data),
// and the goal of the last piece solves the maze. Its puzzle state is passed on to both magnets.
class PuzzleItemMagnetMazeSlider : public PuzzleItem {
 public:
  // "Magnet Goal Hit"; the maze is the sender.
  engine::Event<engine::EventArgs> MagnetGoalHit;

  void Start() override;
  void Update() override;
  void OnStateChanged(int state) override;

  // Brings in the next piece when a goal hit is waiting for it.
  void AdvancePiece();

  int CurrentPiece() const { return current_piece_; }
  bool AdvancePending() const { return advance_pending_; }

  void SetStartPoint(engine::Transform* point) { start_point_ = point; }
  void SetPieces(std::vector<engine::Ref<AudioEmitter>> pieces) { pieces_ = std::move(pieces); }
  void SetMagnets(PuzzleItemMagnet* a, PuzzleItemMagnet* b);
  void SetGoals(std::vector<engine::Ref<ColliderToggle>> goals) { goals_ = std::move(goals); }
  void SetGoalRadius(float radius) { goal_radius_ = radius; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemMagnetMazeSlider>& a) {
    a.Raises("MagnetGoalHit", &PuzzleItemMagnetMazeSlider::MagnetGoalHit)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemMagnetMazeSlider>& t);

 private:
  AudioEmitter* Piece() const;
  void PlacePiece();
  void OnMagnetA(engine::Object* sender, const int& end);
  void OnMagnetB(engine::Object* sender, const int& end);
  void Launch(int mode);
  int LastIndex() const { return static_cast<int>(pieces_.size()) - 1; }

  engine::Ref<engine::Transform> start_point_;
  std::vector<engine::Ref<AudioEmitter>> pieces_;
  engine::Ref<PuzzleItemMagnet> magnet_a_;
  engine::Ref<PuzzleItemMagnet> magnet_b_;
  std::vector<engine::Ref<ColliderToggle>> goals_;
  float goal_radius_ = 0.3f;

  int current_piece_ = 0;
  bool advance_pending_ = false;
  bool missing_piece_logged_ = false;
};

}  // namespace cindral
