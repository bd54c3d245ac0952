/*
 * Registers the motion settings that a camera path can carry, pairing each name with its member.
 * CameraTransition registers the same names for its own values, so the two lists need to change
 * together.
 */
#include "game/camera/CameraTransitionSettings.h"

namespace cindral {

void CameraTransitionSettings::RegisterType(engine::TypeBuilder<CameraTransitionSettings>& t) {
  using S = CameraTransitionSettings;
  // A setting added here takes effect once CameraTransition reads it through Setting with its own
  // value as the fallback.
  t.Field("MaxSpeed", &S::max_speed)
      .Field("Acceleration", &S::acceleration)
      .Field("VelocityTurnRate", &S::velocity_turn_rate)
      .Field("FinalApproachDamping", &S::final_approach_damping)
      .Field("MaxAngularSpeed", &S::max_angular_speed)
      .Field("AngularAcceleration", &S::angular_acceleration)
      .Field("RotationDamping", &S::rotation_damping)
      .Field("AngularRampTime", &S::angular_ramp_time)
      .Field("SettleSpeed", &S::settle_speed)
      .Field("SettleAngularSpeed", &S::settle_angular_speed)
      .Field("AngularSpeedRetention", &S::angular_speed_retention)
      .Field("FinalPoseLeadTime", &S::final_pose_lead_time)
      .Field("PathReachTime", &S::path_reach_time)
      .Field("LookAheadTime", &S::look_ahead_time)
      .Field("FieldOfViewSpeed", &S::field_of_view_speed);
}

}  // namespace cindral
