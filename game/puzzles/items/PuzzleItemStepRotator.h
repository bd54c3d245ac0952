#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class PuzzleItemButton;
class ThreeStateMotion;

// A ring of pieces worked by four buttons: two lift the handle out, turn it by a step and lower
// it again while shifting which pieces are engaged (all but two, starting two past the ring
// offset); the other two turn the engaged pieces a quarter turn. After every quarter turn each
// piece whose check point sits on any solution point counts as correct; indicators follow and
// the item solves once every piece is right. Presses during a step are ignored. Nothing is
// saved beyond the base: the ring offset starts at 0 after a reload.
class PuzzleItemStepRotator : public PuzzleItem {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kLiftStep = 1;
  static constexpr int kPieceTurn = 2;

  // Raised with the item at the start of a piece turn and of a lift step.
  engine::Event<engine::EventArgs> PiecesTurning;
  engine::Event<engine::EventArgs> HandleLifting;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Button handlers.
  void LiftForward(engine::Object* sender, const engine::EventArgs& args);
  void LiftBack(engine::Object* sender, const engine::EventArgs& args);
  void TurnForward(engine::Object* sender, const engine::EventArgs& args);
  void TurnBack(engine::Object* sender, const engine::EventArgs& args);

  void StartLiftStep(float direction);
  void StartPieceTurn(float direction);
  // Counts the correct pieces, moves the indicators and solves when all are right.
  void CheckSolution();

  int Mode() const { return mode_; }
  int LiftPhase() const { return lift_phase_; }
  int RingOffset() const { return ring_offset_; }
  int LastCorrect() const { return last_correct_; }
  const std::vector<engine::Ref<engine::Transform>>& Engaged() const { return engaged_; }

  void SetHandle(engine::Transform* handle) { handle_ = handle; }
  void SetLiftAxis(const engine::Vector3& axis) { lift_axis_ = axis; }
  void SetTurnAxis(const engine::Vector3& axis) { turn_axis_ = axis; }
  void SetSecondaryAxis(const engine::Vector3& axis) { secondary_axis_ = axis; }
  void SetPieceAxis(const engine::Vector3& axis) { piece_axis_ = axis; }
  void SetButtons(PuzzleItemButton* lift_forward, PuzzleItemButton* lift_back,
                  PuzzleItemButton* turn_forward, PuzzleItemButton* turn_back);
  void SetPieces(std::vector<engine::Ref<engine::Transform>> pieces) {
    pieces_ = std::move(pieces);
  }
  void SetSecondaryPieces(std::vector<engine::Ref<engine::Transform>> pieces) {
    secondary_pieces_ = std::move(pieces);
  }
  void SetCheckPoints(std::vector<engine::Ref<engine::Transform>> points) {
    check_points_ = std::move(points);
  }
  void SetSolutionPoints(std::vector<engine::Ref<engine::Transform>> points) {
    solution_points_ = std::move(points);
  }
  void SetPieceIndicators(std::vector<engine::Ref<ThreeStateMotion>> indicators) {
    piece_indicators_ = std::move(indicators);
  }
  void SetProgressIndicators(std::vector<engine::Ref<ThreeStateMotion>> indicators) {
    progress_indicators_ = std::move(indicators);
  }
  void SetMoveSpeed(float speed) { move_speed_ = speed; }
  void SetTurnSpeed(float speed) { turn_speed_ = speed; }
  void SetLiftDistance(float distance) { lift_distance_ = distance; }
  void SetPieceTurnSpeed(float speed) { piece_turn_speed_ = speed; }
  void SetTurnAngle(float degrees) { turn_angle_ = degrees; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemStepRotator>& a) {
    a.Raises("PiecesTurning", &PuzzleItemStepRotator::PiecesTurning)
        .Raises("HandleLifting", &PuzzleItemStepRotator::HandleLifting)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemStepRotator>& t);

 private:
  void RebuildEngaged();
  void UpdateLiftStep();
  void UpdatePieceTurn();
  // Logs a shorter-than-the-pieces array once.
  void ReportShortArray(const char* field);
  void Unsubscribe();

  engine::Ref<engine::Transform> handle_;
  engine::Vector3 lift_axis_{0, 1, 0};
  engine::Vector3 turn_axis_{0, 1, 0};
  engine::Vector3 secondary_axis_{0, 1, 0};
  engine::Vector3 piece_axis_{0, 1, 0};
  engine::Ref<PuzzleItemButton> lift_forward_button_;
  engine::Ref<PuzzleItemButton> lift_back_button_;
  engine::Ref<PuzzleItemButton> turn_forward_button_;
  engine::Ref<PuzzleItemButton> turn_back_button_;
  std::vector<engine::Ref<engine::Transform>> pieces_;
  std::vector<engine::Ref<engine::Transform>> secondary_pieces_;
  std::vector<engine::Ref<engine::Transform>> check_points_;
  std::vector<engine::Ref<engine::Transform>> solution_points_;
  std::vector<engine::Ref<ThreeStateMotion>> piece_indicators_;
  std::vector<engine::Ref<ThreeStateMotion>> progress_indicators_;
  float move_speed_ = 1.0f;
  float turn_speed_ = 1.0f;
  float lift_distance_ = 1.0f;
  float piece_turn_speed_ = 1.0f;
  float turn_angle_ = 90.0f;
  int ring_offset_ = 0;

  float direction_ = 1.0f;
  int mode_ = kIdle;
  int lift_phase_ = 0;
  bool turning_ = false;
  std::vector<engine::Ref<engine::Transform>> engaged_;
  std::vector<engine::Ref<engine::Transform>> engaged_secondary_;
  engine::Vector3 rise_target_;
  engine::Vector3 lower_target_;
  engine::Quaternion turn_target_;
  std::vector<engine::Quaternion> piece_targets_;
  std::vector<engine::Quaternion> secondary_targets_;
  int engaged_count_ = -1;
  int last_correct_ = 0;
  bool short_array_logged_ = false;
  bool handle_missing_logged_ = false;
};

}  // namespace cindral
