#include "game/camera/CameraLimitsOutwardPitchAndYaw.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

void CameraLimitsOutwardPitchAndYaw::Awake() {
  look_point_ = View()->Position() + View()->Forward();
  CalculateRadius();
}

bool CameraLimitsOutwardPitchAndYaw::ConstrainRotation(Quaternion& rotation) {
  bool changed = false;
  float p = PitchUp(rotation);
  if (!absolute_pitch_) p -= PitchUp(View()->Rotation());
  if (IsUpsideDown(rotation)) p = 180.0f - p;
  float limit = p > pitch_max_ ? pitch_max_ : (p < pitch_min_ ? pitch_min_ : p);
  if (limit != p) {
    rotation = Quaternion::AngleAxis(p - limit, rotation * Vector3::Right()) * rotation;
    changed = true;
  }
  // Heading positive toward the view's right; each side is turned back onto its own bound.
  float heading = HeadingFromView(rotation);
  float bound = heading;
  if (heading < 0.0f && heading < yaw_min_) bound = yaw_min_;
  if (heading > 0.0f && heading > yaw_max_) bound = yaw_max_;
  if (bound != heading) {
    rotation = Quaternion::AngleAxis(bound - heading, Vector3::Up()) * rotation;
    changed = true;
  }
  return changed;
}

void CameraLimitsOutwardPitchAndYaw::GetEntryPose(Vector3& position, Quaternion& rotation,
                                                  bool use_default_look) {
  if (look_at_point_on_entry_ && use_default_look)
    rotation = Quaternion::LookRotation((look_point_ - PivotPosition()).Normalized());
  ConstrainRotation(rotation);
  position = PivotPosition() + (rotation * Vector3::Forward()) * Radius();
}

void CameraLimitsOutwardPitchAndYaw::GetEntryPoseKeepingHeading(Vector3& position,
                                                                Quaternion& rotation,
                                                                bool use_default_look) {
  Vector3 d = look_at_point_on_entry_ && use_default_look ? look_point_ - PivotPosition()
                                                          : position - PivotPosition();
  rotation = Quaternion::LookRotation(d.Normalized());
  ConstrainRotation(rotation);
  position = PivotPosition() + (rotation * Vector3::Forward()) * Radius();
}

void CameraLimitsOutwardPitchAndYaw::RegisterType(
    engine::TypeBuilder<CameraLimitsOutwardPitchAndYaw>& t) {
  t.Base<CameraLimits>()
      .Field("PitchMin", &CameraLimitsOutwardPitchAndYaw::pitch_min_)
      .Field("PitchMax", &CameraLimitsOutwardPitchAndYaw::pitch_max_)
      .Field("YawMin", &CameraLimitsOutwardPitchAndYaw::yaw_min_)
      .Field("YawMax", &CameraLimitsOutwardPitchAndYaw::yaw_max_)
      .Field("AbsolutePitch", &CameraLimitsOutwardPitchAndYaw::absolute_pitch_)
      .Field("LookAtPointOnEntry", &CameraLimitsOutwardPitchAndYaw::look_at_point_on_entry_);
}

}  // namespace cindral
