/*
 * Limits an orbiting rotation by pitch and then by heading, reporting a change when either clamp
 * acted.
 */
#include "game/camera/CameraLimitsPitchAndYaw.h"

namespace cindral {

using engine::Quaternion;

bool CameraLimitsPitchAndYaw::ConstrainRotation(Quaternion& rotation) {
  bool changed = ClampOrbitPitch(rotation, absolute_pitch_, pitch_min_, pitch_max_);
  // Heading is negative toward the view's right here. The nearer bound is found around the circle:
  // with 0 to 90, a heading of -170 goes to 90, not 0.
  if (ClampHeadingAroundCircle(rotation, yaw_min_, yaw_max_)) changed = true;
  return changed;
}

void CameraLimitsPitchAndYaw::RegisterType(engine::TypeBuilder<CameraLimitsPitchAndYaw>& t) {
  t.Base<CameraLimits>()
      .Field("PitchMin", &CameraLimitsPitchAndYaw::pitch_min_)
      .Field("PitchMax", &CameraLimitsPitchAndYaw::pitch_max_)
      .Field("YawMin", &CameraLimitsPitchAndYaw::yaw_min_)
      .Field("YawMax", &CameraLimitsPitchAndYaw::yaw_max_)
      .Field("AbsolutePitch", &CameraLimitsPitchAndYaw::absolute_pitch_);
}

}  // namespace cindral
