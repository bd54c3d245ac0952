#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemAutoRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class VisibilityController;

// A memory puzzle built from other items: six handles (sliders), six pieces and a crank.
// Winding the crank to its top sends every handle home and starts a turn: four pieces are
// lowered and raised one after the other, with sounds, to show a sequence whose last entry is
// always FinalHandle; then the handles come alive and the player pushes the handles of those
// pieces in the same order. A wrong handle sends every handle home and the crank must be wound
// again; the fourth right handle solves the puzzle. RevealTarget is shown once the first three
// are right and hidden again on a wrong one. Only the puzzle item's flags are saved.
class PuzzleItemKnightMaze : public PuzzleItem {
 public:
  static constexpr int kHandleCount = 6;
  static constexpr int kSequenceLength = 4;

  static constexpr int kIdle = 0;
  static constexpr int kShowingSequence = 1;
  static constexpr int kWaitingForHandles = 2;
  static constexpr int kHandlesReturning = 3;

  // "All Handles Moved To Center": the sequence has been shown and the handles are live.
  engine::Event<engine::EventArgs> AllHandlesMovedToCenter;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The crank goes to puzzle state 0 and its touches are cancelled.
  void LockCrank();

  int MazeState() const { return maze_state_; }
  const std::array<int, kSequenceLength>& Sequence() const { return sequence_; }
  int Progress() const { return progress_; }
  int DisplayPhase() const { return display_phase_; }

  void SetHandles(std::vector<engine::Ref<PuzzleItemSlider>> handles) {
    handles_ = std::move(handles);
  }
  void SetPieces(std::vector<engine::Ref<engine::Transform>> pieces) {
    pieces_ = std::move(pieces);
  }
  void SetCrank(PuzzleItemAutoRotateBetweenPoints* crank) { crank_ = crank; }
  void SetRevealTarget(VisibilityController* target);
  void SetPieceLift(float lift) { piece_lift_ = lift; }
  void SetPieceLiftDirection(const engine::Vector3& direction) {
    piece_lift_direction_ = direction;
  }
  void SetPieceSpeed(float speed) { piece_speed_ = speed; }
  void SetStepDelay(float seconds) { step_delay_ = seconds; }
  void SetCrankAcceleration(float acceleration) { crank_acceleration_ = acceleration; }
  void SetLowerSounds(std::vector<engine::Ref<engine::AudioClip>> clips) {
    lower_sounds_ = std::move(clips);
  }
  void SetRaiseSounds(std::vector<engine::Ref<engine::AudioClip>> clips) {
    raise_sounds_ = std::move(clips);
  }
  void SetFinalHandle(int handle) { final_handle_ = handle; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemKnightMaze>& a) {
    a.Raises("All Handles Moved To Center", &PuzzleItemKnightMaze::AllHandlesMovedToCenter)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemKnightMaze>& t);

 private:
  // False (logged, the item inert) when the handles, pieces or crank cannot be played.
  bool CheckConfiguration();
  PuzzleItemSlider* Handle(int i) const;
  void SetHandleStates(int state);
  void SendHomeCountingThoseThere();
  void NewTurn();
  void ShowSequence(float dt);
  // The step timer: true once it has reached StepDelay (and is reset); it then grows by dt.
  bool WaitStep(float dt);
  // One step of a piece toward the position; true once it is there.
  static bool MovePiece(engine::Transform& piece, const engine::Vector3& target, float step);
  static void PlayRandom(const std::vector<engine::Ref<engine::AudioClip>>& clips);
  void ShowReveal(bool visible);

  void OnCrankWound(engine::Object* sender, const engine::EventArgs& args);
  void OnCrankUnwound(engine::Object* sender, const engine::EventArgs& args);
  void OnHandlePushed(engine::Object* sender, const engine::EventArgs& args);
  void OnHandleReturned(engine::Object* sender, const engine::EventArgs& args);

  std::vector<engine::Ref<PuzzleItemSlider>> handles_;
  std::vector<engine::Ref<engine::Transform>> pieces_;
  engine::Ref<PuzzleItemAutoRotateBetweenPoints> crank_;
  engine::Ref<VisibilityController> reveal_target_;
  float piece_lift_ = 2.2f;
  engine::Vector3 piece_lift_direction_{0.0f, 1.0f, 0.0f};
  float piece_speed_ = 2.0f;
  float step_delay_ = 0.5f;
  float crank_acceleration_ = 100.0f;
  std::vector<engine::Ref<engine::AudioClip>> lower_sounds_;
  std::vector<engine::Ref<engine::AudioClip>> raise_sounds_;
  int final_handle_ = 4;

  std::array<int, kSequenceLength> sequence_{};
  std::vector<int> working_;
  // The handles a turn draws from: every handle but FinalHandle.
  std::vector<int> pool_;
  int maze_state_ = kIdle;
  int state_after_home_ = kIdle;
  int display_phase_ = 0;
  int sequence_position_ = 0;
  float step_timer_ = 0.0f;
  int progress_ = 0;
  int handles_home_ = 0;
  std::array<engine::Vector3, kHandleCount> raised_{};
  std::array<engine::Vector3, kHandleCount> rest_{};
};

}  // namespace cindral
