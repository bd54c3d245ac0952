/*
 * Compares the cover's total angle with its limits, within a small tolerance, and calls the
 * journal's callbacks from the solve check.
 */
#include "game/scenefx/levelprops/JournalCover.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"

namespace cindral {

namespace {
constexpr float kLimitEpsilon = 0.0001f;
}

void JournalCover::CheckSolved() {
  PuzzleItemFreeRotateBetweenPoints::CheckSolved();
  // Read after the base check, so a state changed there already counts.
  if (GetState() != kActive) return;
  float total = TotalAngle();
  if (MathUtil::ApproxEqual(total, 0.0f, kLimitEpsilon)) {
    // Nothing remembers an earlier report, so receivers must cope with repeated calls.
    if (closed_) closed_();
  } else if (MathUtil::ApproxEqual(total, MaxAngle(), kLimitEpsilon)) {
    if (opened_) opened_();
  }
}

bool JournalCover::IsBetweenLimits() const {
  float total = TotalAngle();
  return !MathUtil::ApproxEqual(total, MaxAngle(), kLimitEpsilon) &&
         !MathUtil::ApproxEqual(total, MinAngle(), kLimitEpsilon);
}

void JournalCover::OpenPose() {
  engine::Transform* transform = GetTransform();
  // Multiplies onto the present rotation, so a second call opens the cover by the upper limit
  // again.
  transform->SetLocalRotation(transform->LocalRotation() *
                              engine::Quaternion::AngleAxis(MaxAngle(), Axis()));
}

void JournalCover::RegisterType(engine::TypeBuilder<JournalCover>& t) {
  t.Base<PuzzleItemFreeRotateBetweenPoints>().Message("OpenPose", &JournalCover::OpenPose);
}

}  // namespace cindral
