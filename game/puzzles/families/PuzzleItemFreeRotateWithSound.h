#pragma once

#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {

// A free-rotate item with a one-way lock at a lock angle: turning through the lock puts it back
// just inside it. Before the lock a carry window keeps the item moving toward it at least at
// CarrySpeed whatever the finger does; after release it may be driven back by a return motion.
class PuzzleItemFreeRotateWithSound : public PuzzleItemFreeRotate {
 public:
  // 0: the lock acts on wrapping upward past 360; 1: on wrapping downward past 0.
  static constexpr int kLockUpward = 0;
  static constexpr int kLockDownward = 1;

  void Update() override;
  void OnTouchStart(TouchRecord& touch) override;
  void OnTouchMove(TouchRecord& touch) override;
  void OnTouchEnd(TouchRecord& touch) override;

  bool OneWayLockEnabled() const { return one_way_lock_enabled_; }
  void SetOneWayLockEnabled(bool enabled) { one_way_lock_enabled_ = enabled; }
  void SetLockDirection(int direction) { lock_direction_ = direction; }
  void SetLockAngle(float angle) { lock_angle_ = angle; }
  void SetCarryWindow(float window) { carry_window_ = window; }
  void SetCarrySpeed(float speed) { carry_speed_ = speed; }
  void SetReturnOnRelease(bool on) { return_on_release_ = on; }
  void SetReturnAcceleration(float acceleration) { return_acceleration_ = acceleration; }
  bool Returning() const { return returning_; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemFreeRotateWithSound>& t);

 private:
  // Velocity 0, the angle set, the moving loop silenced.
  void HoldAt(float total);

  bool one_way_lock_enabled_ = true;
  int lock_direction_ = kLockUpward;
  float lock_angle_ = 0.0f;
  float carry_window_ = 5.0f;
  float carry_speed_ = 30.0f;
  bool return_on_release_ = true;
  float return_acceleration_ = 1.0f;
  bool returning_ = false;
};

}  // namespace cindral
