#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

class PuzzleItemRotatable;

// Turns its object, or sets a rotatable item's angle, by a number of degrees per unit of the
// distance its driver has moved from where it stood at start.
class TranslationDrivenRotation : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // The angle for a driver distance: offset + distance x degrees per unit, clamped to the angle
  // range only when it goes to a target rotatable.
  float AngleFor(float distance) const;

  void SetDriver(engine::Transform* driver) { driver_ = driver; }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetDegreesPerUnit(float degrees) { degrees_per_unit_ = degrees; }
  void SetUseLocalPosition(bool local) { use_local_position_ = local; }
  void SetAngleOffset(float offset) { angle_offset_ = offset; }
  void SetTargetRotatable(PuzzleItemRotatable* target);
  void SetAngleRange(const engine::Vector2& range) { angle_range_ = range; }
  void SetDisableAtStart(bool disable) { disable_at_start_ = disable; }

  static void RegisterType(engine::TypeBuilder<TranslationDrivenRotation>& t);

 private:
  engine::Vector3 DriverPosition() const;

  engine::Ref<engine::Transform> driver_;
  engine::Vector3 axis_ = engine::Vector3::Right();
  float degrees_per_unit_ = 1.0f;
  bool use_local_position_ = false;
  float angle_offset_ = 0.0f;
  engine::Ref<PuzzleItemRotatable> target_rotatable_;
  engine::Vector2 angle_range_{0.0f, 360.0f};
  bool disable_at_start_ = false;

  engine::Vector3 start_position_;
  engine::Quaternion initial_rotation_ = engine::Quaternion::Identity();
};

}  // namespace cindral
