#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Switches a collider off exactly while a rotatable's angle within one turn is within the
// tolerance of a set angle. The window does not wrap at 0/360.
class RotationColliderSwitch : public engine::Behaviour {
 public:
  void Update() override;

  void SetCollider(engine::Collider* collider) { collider_ = collider; }
  void SetRotatable(PuzzleItemRotatable* rotatable);
  void SetAngle(float degrees) { angle_ = degrees; }
  void SetTolerance(float degrees) { tolerance_ = degrees; }

  static void RegisterType(engine::TypeBuilder<RotationColliderSwitch>& t);

 private:
  engine::Ref<engine::Collider> collider_;
  engine::Ref<PuzzleItemRotatable> rotatable_;
  float angle_ = 180.0f;
  float tolerance_ = 2.0f;

  bool missing_logged_ = false;
};

}  // namespace cindral
