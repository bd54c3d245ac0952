/*
 * Supplies the free motion of a rotatable: damping first, then an optional pull of gravity about a
 * centre of mass.
 */
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace cindral {

void PuzzleItemFreeRotate::ApplyFreeMotion() {
  float d = damping_;
  if (speed_scaled_damping_ && MaxSpeed() != 0.0f) {
    // Half the damping is constant and half fades as speed grows: full at rest, half at MaxSpeed.
    // With 0.8 at half of MaxSpeed, the result is 0.4 + 0.2 = 0.6. The test above avoids dividing
    // by zero.
    d = d * 0.5f + d * 0.5f * (1.0f - std::fabs(Velocity()) / MaxSpeed());
  }
  ApplyDamping(d);
  if (!use_gravity_) return;
  engine::Transform* centre = centre_of_mass_.Get();
  // Damping has already been applied, so a missing centre costs just the gravity.
  if (centre == nullptr) {
    if (!missing_centre_logged_) {
      missing_centre_logged_ = true;
      engine::Log::Error("A free-rotate item uses gravity without a centre of mass", this);
    }
    return;
  }
  ApplyGravity(gravity_strength_, centre->Position());
}

void PuzzleItemFreeRotate::RegisterType(engine::TypeBuilder<PuzzleItemFreeRotate>& t) {
  t.Base<PuzzleItemRotatable>()
      .Description("Spin freely with damping. Optional gravity.  Not a solvable puzzle.")
      .Field("Damping", &PuzzleItemFreeRotate::damping_)
      .Field("UseGravity", &PuzzleItemFreeRotate::use_gravity_)
      .Field("CentreOfMass", &PuzzleItemFreeRotate::centre_of_mass_)
      .Field("GravityStrength", &PuzzleItemFreeRotate::gravity_strength_)
      .Field("SpeedScaledDamping", &PuzzleItemFreeRotate::speed_scaled_damping_);
}

}  // namespace cindral
