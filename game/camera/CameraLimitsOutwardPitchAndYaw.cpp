/*
 * Limits an outward rotation by pitch and then by heading from the view. The heading turn is about
 * world up, which leaves the pitch just clamped as it was.
 */
#include "game/camera/CameraLimitsOutwardPitchAndYaw.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

bool CameraLimitsOutwardPitchAndYaw::ConstrainRotation(Quaternion& rotation) {
  bool changed = ClampOutwardPitch(rotation, absolute_pitch_, pitch_min_, pitch_max_);
  // Heading positive toward the view's right; each side is turned back onto its own bound.
  float heading = HeadingFromView(rotation);
  float bound = heading;
  // A heading is tested only against the bound on its own side, and 0 is left alone: -100 with a
  // minimum of -90 is turned 10 degrees toward the right.
  if (heading < 0.0f && heading < yaw_min_) bound = yaw_min_;
  if (heading > 0.0f && heading > yaw_max_) bound = yaw_max_;
  if (bound != heading) {
    rotation = Quaternion::AngleAxis(bound - heading, Vector3::Up()) * rotation;
    changed = true;
  }
  return changed;
}

void CameraLimitsOutwardPitchAndYaw::RegisterType(
    engine::TypeBuilder<CameraLimitsOutwardPitchAndYaw>& t) {
  t.Base<CameraLimitsOutward>()
      .Field("PitchMin", &CameraLimitsOutwardPitchAndYaw::pitch_min_)
      .Field("PitchMax", &CameraLimitsOutwardPitchAndYaw::pitch_max_)
      .Field("YawMin", &CameraLimitsOutwardPitchAndYaw::yaw_min_)
      .Field("YawMax", &CameraLimitsOutwardPitchAndYaw::yaw_max_)
      .Field("AbsolutePitch", &CameraLimitsOutwardPitchAndYaw::absolute_pitch_);
}

}  // namespace cindral
