/*
 * Polls a rotatable every frame and sets the collider's enabled state from its angle, so a change
 * made to that state elsewhere lasts only until the next Update.
 */
#include "game/mechanisms/scene/RotationColliderSwitch.h"

#include "game/core/MathUtil.h"
#include "game/mechanisms/scene/WatchedRotatable.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationColliderSwitch::Update() {
  PuzzleItemRotatable* rotatable = WatchedRotatable::Require(rotatable_, *this, missing_logged_);
  engine::Collider* collider = collider_.Get();
  // With either one missing, the collider keeps its last state.
  if (rotatable == nullptr || collider == nullptr) return;
  // With 180 and 2, an angle of 178 disables it and 177.9 enables it.
  collider->SetEnabled(!MathUtil::ApproxEqual(rotatable->Angle(), angle_, tolerance_));
}

void RotationColliderSwitch::SetRotatable(PuzzleItemRotatable* rotatable) {
  rotatable_ = rotatable;
}

void RotationColliderSwitch::RegisterType(engine::TypeBuilder<RotationColliderSwitch>& t) {
  using C = RotationColliderSwitch;
  t.Base<engine::Behaviour>()
      .Field("Collider", &C::collider_)
      .Field("Rotatable", &C::rotatable_)
      .Field("Angle", &C::angle_)
      .Field("Tolerance", &C::tolerance_);
}

}  // namespace cindral
