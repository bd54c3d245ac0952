#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {

// A free-rotate item solved while it rests at one of its target angles. Near a target it can
// be pulled in (snapping); in periodic mode a target counts only every Period full turns.
class PuzzleItemFreeRotateWithSolution : public PuzzleItemFreeRotate {
 public:
  // "On Solved And Stopped Moving": every running frame in which the item is solved and still.
  engine::Event<engine::EventArgs> SolvedAndStoppedMoving;

  // The rotatable's start, then the start angle applied.
  void Start() override;
  void Update() override;
  // Its target angles, where it snaps to rest.
  std::vector<RestPose> RestPoses() override;
  // Keeps the item awake while it is being pulled toward a target.
  bool CanStop() const override;

  int SolvedTargetIndex() const { return solved_target_index_; }
  bool ReturnToZero() const { return return_to_zero_; }
  void SetReturnToZero(bool on) { return_to_zero_ = on; }
  void CancelReturnToZero() { return_to_zero_ = false; }
  // World rotation from the axis scaled by x as Euler angles; the angle becomes x.
  void SetWorldAngle(float x);

  const std::vector<float>& TargetAngles() const { return target_angles_; }
  void SetTargetAngles(std::vector<float> angles) { target_angles_ = std::move(angles); }
  void SetSnapDistance(float distance) { snap_distance_ = distance; }
  void SetSolveDistance(float distance) { solve_distance_ = distance; }
  void SetUnsolveWhileTouched(bool unsolve) { unsolve_while_touched_ = unsolve; }
  void SetSnapSpeed(float speed) { snap_speed_ = speed; }
  void SetAngleScale(float scale) { angle_scale_ = scale; }
  float StartAngle() const { return start_angle_; }
  void SetStartAngle(float angle) { start_angle_ = angle; }
  void SetKeepMomentum(bool keep) { keep_momentum_ = keep; }
  bool Solvable() const { return solvable_; }
  void SetSolvable(bool solvable) { solvable_ = solvable; }
  void SetPeriodicSolve(bool periodic) { periodic_solve_ = periodic; }
  void SetPeriod(int period) { period_ = period; }
  void SetStartPeriod(int period) { start_period_ = period; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemFreeRotateWithSolution>& a) {
    a.Raises("On Solved And Stopped Moving",
             &PuzzleItemFreeRotateWithSolution::SolvedAndStoppedMoving)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemFreeRotateWithSolution>& t);

 private:
  // The angle compared with the targets in periodic mode.
  float PeriodicAngle() const;
  // Whether target b (index i) is reached this frame; may pull the velocity toward it.
  bool TestTarget(float b);

  std::vector<float> target_angles_;
  float snap_distance_ = 1.0f;
  float solve_distance_ = 1.0f;
  bool unsolve_while_touched_ = true;
  float snap_speed_ = 0.0f;
  float angle_scale_ = -1.0f;
  float start_angle_ = 0.0f;
  bool keep_momentum_ = false;
  bool solvable_ = true;
  bool periodic_solve_ = true;
  int period_ = 1;
  int start_period_ = 0;
  int solved_target_index_ = -1;
  bool return_to_zero_ = false;
};

}  // namespace cindral
