#pragma once

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"

namespace cindral {

// A data asset that overrides every motion setting of the camera transition for one path.
// Fields and defaults are those of CameraTransition.
class CameraTransitionSettings : public engine::Object {
 public:
  float max_speed = 30.0f;
  float acceleration = 20.0f;
  float velocity_turn_rate = 360.0f;
  float final_approach_damping = 0.1f;
  float max_angular_speed = 360.0f;
  float angular_acceleration = 360.0f;
  float rotation_damping = 0.1f;
  float angular_ramp_time = 4.0f;
  float settle_speed = 1.0f;
  float settle_angular_speed = 1.0f;
  float angular_speed_retention = 0.99f;
  float final_pose_lead_time = 1.0f;
  float path_reach_time = 0.2f;
  float look_ahead_time = 1.0f;
  float field_of_view_speed = 3.0f;

  static void RegisterType(engine::TypeBuilder<CameraTransitionSettings>& t);
};

}  // namespace cindral
