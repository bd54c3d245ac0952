#include "game/camera/CameraLimitsPitchAndRadial.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

bool CameraLimitsPitchAndRadial::ConstrainRotation(Quaternion& rotation) {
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
