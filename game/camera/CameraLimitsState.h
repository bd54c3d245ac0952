#pragma once

#include "engine/math/Vector2.h"

namespace cindral {

// What a face's limits keep per visit: made fresh each time the face becomes current, so
// inertia never carries over from one face to the next.
struct CameraLimitsState {
  virtual ~CameraLimitsState() = default;
  // Degrees per second: x the yaw rate, y the pitch rate.
  engine::Vector2 angular_velocity;
};

}  // namespace cindral
