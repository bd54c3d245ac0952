/*
 * Enforces a one-way lock by comparing the count of whole turns before and after the base has
 * turned the item. The touch handlers prepare this: a move inside the carry window has its
 * velocity replaced, a release can start the return motion and a new touch ends it. Update applies
 * the return acceleration first, then holds the item with no velocity where it crossed the lock or
 * came back to zero.
 */
#include "game/puzzles/families/PuzzleItemFreeRotateWithSound.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;

void PuzzleItemFreeRotateWithSound::OnTouchStart(TouchRecord& touch) {
  PuzzleItemFreeRotate::OnTouchStart(touch);
  returning_ = false;
}

void PuzzleItemFreeRotateWithSound::OnTouchEnd(TouchRecord& touch) {
  PuzzleItemFreeRotate::OnTouchEnd(touch);
  if (return_on_release_) returning_ = true;
}

void PuzzleItemFreeRotateWithSound::OnTouchMove(TouchRecord& touch) {
  float before = Velocity();
  PuzzleItemFreeRotate::OnTouchMove(touch);
  if (!one_way_lock_enabled_) return;
  float angle = RawAngle();
  if (lock_direction_ == kLockDownward) {
    if (MathUtil::WrapAngle360(lock_angle_ - carry_window_) < angle && angle < 360.0f) {
      // The velocity from before the move is used, so the finger's own is dropped. With a lock
      // angle of 0 and the default window and speed, an item at 357 moving at 10 goes on at 30.
      Velocity() = Mathf::Clamp(before, carry_speed_, MaxSpeed());
    }
  } else if (lock_direction_ == kLockUpward) {
    if (0.0f < angle && angle < lock_angle_ + carry_window_) {
      Velocity() = Mathf::Clamp(before, -MaxSpeed(), -carry_speed_);
    }
  }
}

void PuzzleItemFreeRotateWithSound::HoldAt(float total) {
  Velocity() = 0.0f;
  SetAngle(total);
  SilenceMovingAudio();
}

void PuzzleItemFreeRotateWithSound::Update() {
  int previous_turns = Turns();
  if (returning_) Velocity() -= return_acceleration_ * engine::Time::DeltaTime();
  PuzzleItemRotatable::Update();
  if (lock_direction_ != kLockUpward) {
    if (one_way_lock_enabled_ && Turns() < previous_turns) HoldAt(lock_angle_ + 0.01f);
    if (returning_ && RawAngle() * static_cast<float>(Turns()) < 0.0f) {
      HoldAt(-0.01f);
      returning_ = false;
    }
  } else {
    if (one_way_lock_enabled_ && Turns() > previous_turns) {
      HoldAt(lock_angle_ - 0.01f);
      returning_ = false;
    }
    // In turn -1 the factor is 0, so the return goes on until the item has come up into turn 0
    // with an angle above 0.
    if (returning_ && RawAngle() * static_cast<float>(Turns() + 1) > 0.0f) {
      HoldAt(0.01f);
      returning_ = false;
    }
  }
}

void PuzzleItemFreeRotateWithSound::RegisterType(
    engine::TypeBuilder<PuzzleItemFreeRotateWithSound>& t) {
  t.Base<PuzzleItemFreeRotate>()
      .Field("OneWayLockEnabled", &PuzzleItemFreeRotateWithSound::one_way_lock_enabled_)
      .Field("LockDirection", &PuzzleItemFreeRotateWithSound::lock_direction_)
      .Field("LockAngle", &PuzzleItemFreeRotateWithSound::lock_angle_)
      .Field("CarryWindow", &PuzzleItemFreeRotateWithSound::carry_window_)
      .Field("CarrySpeed", &PuzzleItemFreeRotateWithSound::carry_speed_)
      .Field("ReturnOnRelease", &PuzzleItemFreeRotateWithSound::return_on_release_)
      .Field("ReturnAcceleration", &PuzzleItemFreeRotateWithSound::return_acceleration_);
}

}  // namespace cindral
