/*
 * Polls another rotatable and keeps this item's solved state in step with it. Start fetches the
 * touch receiver of the watched item once; Update then tests angle, touches and speed, and calls
 * ItemSolved or Unsolve on every frame that has something to watch.
 */
#include "game/puzzles/families/PuzzleItemRotateAtAngle.h"

#include <cmath>

#include "engine/base/Log.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void PuzzleItemRotateAtAngle::Start() {
  PuzzleItem::Start();
  if (PuzzleItemRotatable* watched = rotatable_.Get()) {
    watched_receiver_ = watched->GetTouchInterface();
  }
}

void PuzzleItemRotateAtAngle::Update() {
  PuzzleItemRotatable* watched = rotatable_.Get();
  if (watched == nullptr) {
    if (!missing_logged_) {
      // Reported once, not every frame; the solved state stays as it was.
      missing_logged_ = true;
      engine::Log::Error("A rotate-at-angle item has no rotatable to watch", this);
    }
    return;
  }
  TouchInterface* receiver = watched_receiver_.Get();
  // The total includes whole turns, so a target of 370 is not met at 10. A tolerance of 0 still
  // accepts an exact match.
  bool off_angle = std::fabs(watched->TotalAngle() - target_total_angle_) > angle_tolerance_;
  bool touched = receiver != nullptr && receiver->TouchCount() > 0;
  bool moving = !MathUtil::ApproxEqualDefault(watched->AngularVelocity(), 0.0f);
  if (off_angle || (require_released_ && touched) || (require_stopped_ && moving)) {
    Unsolve();
  } else {
    ItemSolved();
  }
}

void PuzzleItemRotateAtAngle::RegisterType(engine::TypeBuilder<PuzzleItemRotateAtAngle>& t) {
  t.Base<PuzzleItem>()
      .Description("Solves when a puzzle item rotate is at a particular angle")
      .Field("Rotatable", &PuzzleItemRotateAtAngle::rotatable_)
      .Field("TargetTotalAngle", &PuzzleItemRotateAtAngle::target_total_angle_)
      .Field("AngleTolerance", &PuzzleItemRotateAtAngle::angle_tolerance_)
      .Field("RequireStopped", &PuzzleItemRotateAtAngle::require_stopped_)
      .Field("RequireReleased", &PuzzleItemRotateAtAngle::require_released_);
}

}  // namespace cindral
