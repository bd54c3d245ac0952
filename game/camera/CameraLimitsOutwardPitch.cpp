#include "game/camera/CameraLimitsOutwardPitch.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

void CameraLimitsOutwardPitch::Awake() {
  look_point_ = View()->Position() + View()->Forward();
  CalculateRadius();
}

bool CameraLimitsOutwardPitch::ConstrainRotation(Quaternion& rotation) {
  float p = PitchUp(rotation);
  if (IsUpsideDown(rotation)) p = 180.0f - p;
  float limit;
  if (p > pitch_max_) {
    limit = pitch_max_;
  } else if (p < pitch_min_) {
    limit = pitch_min_;
  } else {
    return false;
  }
  rotation = Quaternion::AngleAxis(p - limit, rotation * Vector3::Right()) * rotation;
  return true;
}

void CameraLimitsOutwardPitch::GetEntryPose(Vector3& position, Quaternion& rotation,
                                            bool use_default_look) {
  if (look_at_point_on_entry_ && use_default_look)
    rotation = Quaternion::LookRotation((look_point_ - PivotPosition()).Normalized());
  ConstrainRotation(rotation);
  position = PivotPosition() + (rotation * Vector3::Forward()) * Radius();
}

void CameraLimitsOutwardPitch::GetEntryPoseKeepingHeading(Vector3& position, Quaternion& rotation,
                                                          bool use_default_look) {
  Vector3 d = look_at_point_on_entry_ && use_default_look ? look_point_ - PivotPosition()
                                                          : position - PivotPosition();
  rotation = Quaternion::LookRotation(d.Normalized());
  ConstrainRotation(rotation);
  position = PivotPosition() + (rotation * Vector3::Forward()) * Radius();
}

void CameraLimitsOutwardPitch::RegisterType(engine::TypeBuilder<CameraLimitsOutwardPitch>& t) {
  t.Base<CameraLimits>()
      .Field("PitchMin", &CameraLimitsOutwardPitch::pitch_min_)
      .Field("PitchMax", &CameraLimitsOutwardPitch::pitch_max_)
      .Field("LookAtPointOnEntry", &CameraLimitsOutwardPitch::look_at_point_on_entry_);
}

}  // namespace cindral
