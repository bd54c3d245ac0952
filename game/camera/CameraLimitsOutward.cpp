/*
 * Builds entry poses for a camera that sits on the pivot's sphere and faces away from it. Awake
 * stores the look point, the entry methods pick a rotation and pass it through the derived kind's
 * ConstrainRotation, and the position then follows from the constrained rotation and Radius.
 */
#include "game/camera/CameraLimitsOutward.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

void CameraLimitsOutward::Awake() {
  // Stored in world space, so later moves of the view do not shift it.
  look_point_ = View()->Position() + View()->Forward();
  CameraLimits::Awake();
}

bool CameraLimitsOutward::ClampOutwardPitch(Quaternion& rotation, bool absolute, float pitch_min,
                                            float pitch_max) const {
  float p = PitchUp(rotation);
  if (!absolute) p -= PitchUp(View()->Rotation());
  if (IsUpsideDown(rotation)) p = 180.0f - p;
  float limit;
  if (p > pitch_max) {
    limit = pitch_max;
  } else if (p < pitch_min) {
    limit = pitch_min;
  } else {
    return false;
  }
  // A positive turn about the right axis looks down, hence p - limit: p = 50 with a maximum of 45
  // turns 5 degrees down.
  rotation = Quaternion::AngleAxis(p - limit, rotation * Vector3::Right()) * rotation;
  return true;
}

void CameraLimitsOutward::GetEntryPose(Vector3& position, Quaternion& rotation,
                                       bool use_default_look) {
  if (look_at_point_on_entry_ && use_default_look)
    rotation = Quaternion::LookRotation((look_point_ - PivotPosition()).Normalized());
  ConstrainRotation(rotation);
  position = PivotPosition() + (rotation * Vector3::Forward()) * Radius();
}

void CameraLimitsOutward::GetEntryPoseKeepingHeading(Vector3& position, Quaternion& rotation,
                                                     bool use_default_look) {
  // The incoming position gives the direction from the pivot here, before it is overwritten below.
  Vector3 d = look_at_point_on_entry_ && use_default_look ? look_point_ - PivotPosition()
                                                          : position - PivotPosition();
  rotation = Quaternion::LookRotation(d.Normalized());
  ConstrainRotation(rotation);
  position = PivotPosition() + (rotation * Vector3::Forward()) * Radius();
}

void CameraLimitsOutward::RegisterType(engine::TypeBuilder<CameraLimitsOutward>& t) {
  t.Base<CameraLimits>().Field("LookAtPointOnEntry", &CameraLimitsOutward::look_at_point_on_entry_);
}

}  // namespace cindral
