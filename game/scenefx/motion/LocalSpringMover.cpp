/*
 * Integrates a drive value into a velocity and moves the object along the line between two local
 * positions. The place on that line is not stored: each Update reads it back from the transform
 * through TravelFraction, so only the velocity carries over between frames.
 */
#include "game/scenefx/motion/LocalSpringMover.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Vector3;

namespace {
constexpr float kSamePlace = 1e-6f;
}

float LocalSpringMover::TravelFraction() const {
  const float span = (end_position_ - start_position_).Magnitude();
  if (span < kSamePlace) return 0.0f;
  return (GetTransform()->LocalPosition() - start_position_).Magnitude() / span;
}

void LocalSpringMover::Update() {
  const float dt = engine::Time::DeltaTime();
  // A drive that is not finite must not reach velocity_, which accumulates and would stay spoilt
  // in later frames.
  if (dt <= 0.0f || !std::isfinite(drive_)) return;
  const float span = (end_position_ - start_position_).Magnitude();
  if (span < kSamePlace) return;
  float f = engine::Mathf::Clamp01(TravelFraction());
  velocity_ += -drive_ * strength_ * dt;
  // Raising to dt makes the loss independent of the frame rate: damping 0.9 leaves 0.1 of the
  // velocity after one second, whether in one step or in sixty.
  velocity_ *= std::pow(std::clamp(1.0f - damping_, 0.0f, 1.0f), dt);
  f += velocity_ * dt;
  if (f <= 0.0f || f >= 1.0f) {
    f = engine::Mathf::Clamp01(f);
    // Without this the velocity would build up against the end and delay the return when the drive
    // changes sign.
    velocity_ = 0.0f;
  }
  GetTransform()->SetLocalPosition(Vector3::Lerp(start_position_, end_position_, f));
}

void LocalSpringMover::RegisterType(engine::TypeBuilder<LocalSpringMover>& t) {
  t.Base<engine::Behaviour>()
      .Field("StartPosition", &LocalSpringMover::start_position_)
      .Field("EndPosition", &LocalSpringMover::end_position_)
      .Field("Drive", &LocalSpringMover::drive_)
      .Field("Strength", &LocalSpringMover::strength_)
      .Field("Damping", &LocalSpringMover::damping_);
}

}  // namespace cindral
