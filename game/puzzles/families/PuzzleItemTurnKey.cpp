/*
 * Turns a key between two symmetric limits and latches it at either end. Once latched, each update
 * stops the motion before the base update can apply it, and the solve follows at once or after the
 * last finger lifts.
 */
#include "game/puzzles/families/PuzzleItemTurnKey.h"

#include <cmath>

#include "game/core/TouchInterface.h"

namespace cindral {

void PuzzleItemTurnKey::Update() {
  if (turned_) Stop();
  PuzzleItemRotatable::Update();
  if (IsSolved() || !IsTurned()) return;
  turned_ = true;
  TouchInterface* receiver = GetTouchInterface();
  // Returning with the latch set retries the solve each frame until the touch count is 0.
  if (solve_on_release_ && receiver != nullptr && receiver->TouchCount() > 0) return;
  ItemSolved();
  if (receiver != nullptr) receiver->CancelAllTouches();
}

bool PuzzleItemTurnKey::IsTurned() const {
  // The limits take |MaxAngle|, so the test does too: a negative setting still reaches its end.
  return std::fabs(std::fabs(max_angle_) - std::fabs(TotalAngle())) < tolerance_;
}

float PuzzleItemTurnKey::GetLimitCorrection() {
  // A setting of -90 gives limits of -90 and 90; the upper one is tried only when the lower needs
  // no correction.
  float limit = std::fabs(max_angle_);
  float c = ClampToMinAngle(-limit);
  return c != 0.0f ? c : ClampToMaxAngle(limit);
}

void PuzzleItemTurnKey::ApplyFreeMotion() { Stop(); }

void PuzzleItemTurnKey::RegisterType(engine::TypeBuilder<PuzzleItemTurnKey>& t) {
  t.Base<PuzzleItemRotatable>()
      .Description("Used for turning keys to unlock doors etc")
      .Field("MaxAngle", &PuzzleItemTurnKey::max_angle_)
      .Field("Tolerance", &PuzzleItemTurnKey::tolerance_)
      .Field("SolveOnRelease", &PuzzleItemTurnKey::solve_on_release_);
}

}  // namespace cindral
