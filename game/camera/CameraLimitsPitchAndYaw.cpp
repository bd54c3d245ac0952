#include "game/camera/CameraLimitsPitchAndYaw.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

bool CameraLimitsPitchAndYaw::ConstrainRotation(Quaternion& rotation) {
  bool changed = false;
  float p = PitchDown(rotation);
  if (!absolute_pitch_) {
    p -= PitchDown(View()->Rotation());
  } else if (IsUpsideDown(rotation)) {
    p = 180.0f - p;
  }
  float limit = p > pitch_max_ ? pitch_max_ : (p < pitch_min_ ? pitch_min_ : p);
  if (limit != p) {
    rotation = Quaternion::AngleAxis(limit - p, rotation * Vector3::Right()) * rotation;
    changed = true;
  }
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
