/*
 * Turns a distance travelled into a rotation about the wheel's own axis; a zero turn length is
 * caught before it can become a divisor.
 */
#include "game/scenefx/setpieces/RotorWheel.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace cindral {

void RotorWheel::Advance(float travel) {
  if (units_per_turn_ == 0.0f) {
    if (!warned_) {
      engine::Log::Warning("A rotor wheel has no travel per turn (unitsPerTurn 0); it stays still",
                           this);
      warned_ = true;
    }
    return;
  }
  // With 2 units per turn, a travel of 0.5 gives 0.5 / 2 * 360 = 90 degrees; negative travel turns
  // the wheel back.
  GetTransform()->Rotate(axis_, travel / units_per_turn_ * 360.0f, engine::Space::kSelf);
}

void RotorWheel::RegisterType(engine::TypeBuilder<RotorWheel>& t) {
  t.Base<engine::Behaviour>()
      .Field("axis", &RotorWheel::axis_)
      .Field("unitsPerTurn", &RotorWheel::units_per_turn_);
}

}  // namespace cindral
