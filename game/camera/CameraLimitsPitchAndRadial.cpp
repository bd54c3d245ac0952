/*
 * Limits an orbiting rotation by pitch first and by the cone second, so the cone works on what the
 * pitch clamp has left.
 */
#include "game/camera/CameraLimitsPitchAndRadial.h"

namespace cindral {

using engine::Quaternion;

bool CameraLimitsPitchAndRadial::ConstrainRotation(Quaternion& rotation) {
  bool changed = ClampOrbitPitch(rotation, absolute_pitch_, pitch_min_, pitch_max_);
  // A separate test, so the cone is applied even when the pitch clamp already changed the
  // rotation.
  if (ClampToCone(rotation, cone_angle_)) changed = true;
  return changed;
}

void CameraLimitsPitchAndRadial::RegisterType(engine::TypeBuilder<CameraLimitsPitchAndRadial>& t) {
  t.Base<CameraLimits>()
      .Field("PitchMin", &CameraLimitsPitchAndRadial::pitch_min_)
      .Field("PitchMax", &CameraLimitsPitchAndRadial::pitch_max_)
      .Field("ConeAngle", &CameraLimitsPitchAndRadial::cone_angle_)
      .Field("AbsolutePitch", &CameraLimitsPitchAndRadial::absolute_pitch_);
}

}  // namespace cindral
