/*
 * Chooses the up axis for the cone limits' entry pose and registers the cone angle as a field.
 */
#include "game/camera/CameraLimitsRadial.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

void CameraLimitsRadial::GetEntryPose(Vector3& position, Quaternion& rotation,
                                      bool use_default_look) {
  // Up comes from the rotation as passed in, so read it first.
  Vector3 up = UseViewUp() ? rotation * Vector3::Up() : Vector3::Up();
  EntryFromPosition(position, rotation, up, true);
}

void CameraLimitsRadial::RegisterType(engine::TypeBuilder<CameraLimitsRadial>& t) {
  t.Base<CameraLimits>().Field("ConeAngle", &CameraLimitsRadial::cone_angle_);
}

}  // namespace cindral
