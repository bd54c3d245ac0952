/*
 * Turns a rotatable handle into a page turn between two end angles. Which end is rest follows from
 * the range itself, and the free motion, the turn check and the stop rule all measure against the
 * two ends with the same tolerance. Each Update runs the base motion first and then tests for
 * arrival at the far end.
 */
#include "game/puzzles/families/StreamedMaterialItem.h"

#include <cmath>

#include "engine/base/Log.h"

namespace cindral {

void StreamedMaterialItem::SetRange(float min_angle, float max_angle) {
  // The finite tests are needed besides the comparison, which is false for a NaN and would let it
  // through.
  if (!std::isfinite(min_angle) || !std::isfinite(max_angle) || min_angle >= max_angle) {
    engine::Log::Error("StreamedMaterialItem: a range needs finite ends, the lower first; kept",
                       this);
    return;
  }
  min_angle_ = min_angle;
  max_angle_ = max_angle;
}

float StreamedMaterialItem::RestAngle() const {
  // A tie goes to the lower end: a range of -90..90 rests at -90.
  return std::fabs(min_angle_) <= std::fabs(max_angle_) ? min_angle_ : max_angle_;
}

float StreamedMaterialItem::TurnedAngle() const {
  // A range of 0..180 turns at 180; -180..0 rests at 0 and turns at -180.
  return RestAngle() == min_angle_ ? max_angle_ : min_angle_;
}

bool StreamedMaterialItem::IsMidTurn() const {
  float total = TotalAngle();
  return std::fabs(total - min_angle_) > kEndTolerance &&
         std::fabs(total - max_angle_) > kEndTolerance;
}

float StreamedMaterialItem::GetLimitCorrection() {
  float c = ClampToMinAngle(min_angle_);
  return c != 0.0f ? c : ClampToMaxAngle(max_angle_);
}

void StreamedMaterialItem::ApplyFreeMotion() {
  // Eases back to rest: the velocity that covers return_rate_ of the way per second.
  float rest = RestAngle();
  float left = rest - TotalAngle();
  if (std::fabs(left) <= kEndTolerance) {
    Stop();
    if (left != 0.0f) SetAngle(rest);
    return;
  }
  // At 90 degrees with rest at 0 and a rate of 6 this is -540 degrees per second. It shrinks with
  // the way left, so the last half degree is closed by the snap above.
  SetAngularVelocity(left * return_rate_);
}

void StreamedMaterialItem::OnTouchStart(TouchRecord& touch) {
  PuzzleItemRotatable::OnTouchStart(touch);
  TouchStarted.Invoke(this);
}

void StreamedMaterialItem::Update() {
  PuzzleItemRotatable::Update();
  if (std::fabs(TotalAngle() - TurnedAngle()) > kEndTolerance) return;
  // Raised before the reset, so handlers still find the handle at its turned end. The reset then
  // takes it away from there, which keeps the next Update from raising the event again.
  PageTurned.Invoke(this);
  CancelTouches();
  Stop();
  ResetRotation();
}

void StreamedMaterialItem::RegisterType(engine::TypeBuilder<StreamedMaterialItem>& t) {
  t.Base<PuzzleItemRotatable>()
      .Field("minAngle", &StreamedMaterialItem::min_angle_)
      .Field("maxAngle", &StreamedMaterialItem::max_angle_)
      .Field("returnRate", &StreamedMaterialItem::return_rate_);
}

}  // namespace cindral
