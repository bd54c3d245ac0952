#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace cindral {

class PuzzleItemRotatable;

// Moves its object along a local axis by the part of an angle range its driver has turned
// through; an automatic move can carry it there at a limited speed instead.
class RotationDrivenTranslation : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // Moves toward the position for the driver's angle now; a move already running keeps its
  // own target.
  void StartAutoMove();
  void StopAutoMove();
  bool IsAutoMoving() const { return auto_moving_; }
  // The local position for the driver's total angle (the rest position without a driver).
  engine::Vector3 GetTargetPosition() const;

  void SetDriver(PuzzleItemRotatable* driver);
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetRange(float start_angle, float angle_range) {
    start_angle_ = start_angle;
    angle_range_ = angle_range;
  }
  void SetDistance(float distance) { distance_ = distance; }
  void SetUseAbsoluteValue(bool absolute) { use_absolute_value_ = absolute; }
  void SetDisableAtStart(bool disable) { disable_at_start_ = disable; }
  void SetAutoMoveSpeed(float speed) { auto_move_speed_ = speed; }

  static void RegisterType(engine::TypeBuilder<RotationDrivenTranslation>& t);

 private:
  engine::Coroutine AutoMove(engine::Vector3 target);

  engine::Ref<PuzzleItemRotatable> driver_;
  engine::Vector3 axis_ = engine::Vector3::Up();
  float start_angle_ = 0.0f;
  float angle_range_ = 360.0f;
  float distance_ = 1.0f;
  bool use_absolute_value_ = true;
  bool disable_at_start_ = false;
  float auto_move_speed_ = 2.0f;

  engine::Vector3 initial_position_;
  engine::Vector3 direction_;
  engine::Vector3 last_applied_;
  bool auto_moving_ = false;
};

}  // namespace cindral
