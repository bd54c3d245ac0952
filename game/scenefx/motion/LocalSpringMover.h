#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Moves its object between a start and an end local position like a loaded spring: the drive
// value (written every frame by whatever drives it) pushes it, a negative value towards the
// end and a positive one back to the start; the motion is damped and stops at either end.
class LocalSpringMover : public engine::Behaviour {
 public:
  void Update() override;

  // |local position - start| / |end - start|; 0 when both ends are one place.
  float TravelFraction() const;

  float Drive() const { return drive_; }
  void SetDrive(float drive) { drive_ = drive; }
  const engine::Vector3& StartPosition() const { return start_position_; }
  const engine::Vector3& EndPosition() const { return end_position_; }
  void SetEnds(const engine::Vector3& start, const engine::Vector3& end) {
    start_position_ = start;
    end_position_ = end;
  }
  void SetStrength(float strength) { strength_ = strength; }
  void SetDamping(float damping) { damping_ = damping; }
  float Velocity() const { return velocity_; }

  static void RegisterType(engine::TypeBuilder<LocalSpringMover>& t);

 private:
  engine::Vector3 start_position_;
  engine::Vector3 end_position_{0, 1, 0};
  float drive_ = 0.0f;
  // Fractions of the travel per second squared per unit of drive.
  float strength_ = 1.0f;
  // Share of the velocity lost per second.
  float damping_ = 0.9f;

  float velocity_ = 0.0f;
};

}  // namespace cindral
