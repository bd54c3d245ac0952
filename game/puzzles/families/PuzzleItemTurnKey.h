#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// A key turned between -|MaxAngle| and +|MaxAngle|. Once it reaches either end (within
// Tolerance) it is held there and solves, with SolveOnRelease only once no finger is on it;
// solving cancels its touches. It never coasts after a release.
class PuzzleItemTurnKey : public PuzzleItemRotatable {
 public:
  void Update() override;
  float GetLimitCorrection() override;
  void ApplyFreeMotion() override;

  // ||MaxAngle| - |total angle|| < Tolerance: either end counts.
  bool IsTurned() const;
  bool Turned() const { return turned_; }

  float MaxAngle() const { return max_angle_; }
  void SetMaxAngle(float angle) { max_angle_ = angle; }
  float Tolerance() const { return tolerance_; }
  void SetTolerance(float tolerance) { tolerance_ = tolerance; }
  bool SolveOnRelease() const { return solve_on_release_; }
  void SetSolveOnRelease(bool on) { solve_on_release_ = on; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTurnKey>& t);

 private:
  float max_angle_ = 180.0f;
  float tolerance_ = 2.0f;
  bool solve_on_release_ = false;
  bool turned_ = false;
};

}  // namespace cindral
