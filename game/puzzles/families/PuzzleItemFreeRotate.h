#pragma once

#include "engine/base/Ref.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// A rotatable spun freely with a finger that keeps turning after release, slowed by damping
// and optionally pulled by gravity about a centre of mass. Never solves by itself.
class PuzzleItemFreeRotate : public PuzzleItemRotatable {
 public:
  void ApplyFreeMotion() override;

  float Damping() const { return damping_; }
  void SetDamping(float damping) { damping_ = damping; }
  bool UseGravity() const { return use_gravity_; }
  void SetUseGravity(bool use) { use_gravity_ = use; }
  engine::Transform* CentreOfMass() const { return centre_of_mass_.Get(); }
  void SetCentreOfMass(engine::Transform* centre) { centre_of_mass_ = centre; }
  void SetGravityStrength(float strength) { gravity_strength_ = strength; }
  void SetSpeedScaledDamping(bool scaled) { speed_scaled_damping_ = scaled; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemFreeRotate>& t);

 private:
  float damping_ = 0.99f;
  bool use_gravity_ = false;
  engine::Ref<engine::Transform> centre_of_mass_;
  float gravity_strength_ = 3.0f;
  bool speed_scaled_damping_ = false;
  bool missing_centre_logged_ = false;
};

}  // namespace cindral
