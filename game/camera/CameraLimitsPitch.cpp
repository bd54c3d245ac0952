/*
 * Keeps an orbiting camera's pitch inside its range and turns the camera step by step within a
 * face. StepWithinFace takes its goal from GetEntryPose, so it heads for the pose that entering
 * from that point would give, and it puts the camera back on the pivot's sphere after each turn.
 */
#include "game/camera/CameraLimitsPitch.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

bool CameraLimitsPitch::ConstrainRotation(Quaternion& rotation) {
  float p = PitchDown(rotation);
  if (!absolute_pitch_) {
    p -= PitchDown(View()->Rotation());
  } else if (IsUpsideDown(rotation)) {
    // Past the vertical the flattened forward points backwards, so the reading is mirrored: 80
    // becomes 100 and -80 becomes -100.
    p = (p > 0.0f ? 180.0f : -180.0f) - p;
  }
  float limit;
  if (p > pitch_max_) {
    limit = pitch_max_;
  } else if (p < pitch_min_) {
    limit = pitch_min_;
  } else {
    return false;
  }
  rotation = Quaternion::AngleAxis(limit - p, rotation * Vector3::Right()) * rotation;
  return true;
}

void CameraLimitsPitch::GetEntryPose(Vector3& position, Quaternion& rotation,
                                     bool use_default_look) {
  if (enter_keeping_heading_) {
    GetEntryPoseKeepingHeading(position, rotation, use_default_look);
    return;
  }
  EntryFromPosition(position, rotation, Vector3::Up(), false);
}

bool CameraLimitsPitch::StepWithinFace(engine::Transform* camera, const Vector3& target,
                                       float speed) {
  // Without a pivot the move ends at once and the camera stays where it is.
  if (!HasPivot()) return true;
  Vector3 pivot = PivotPosition();
  Vector3 wanted_position = target;
  Quaternion wanted = Quaternion::LookRotation((pivot - target).Normalized(), Vector3::Up());
  GetEntryPose(wanted_position, wanted, false);

  float t = engine::Time::DeltaTime() * speed;
  float u = MathUtil::PitchAngle(camera->Forward()) * Mathf::Rad2Deg;
  float w = MathUtil::PitchAngle(wanted * Vector3::Forward()) * Mathf::Rad2Deg;
  float m = MathUtil::TwistAngle(camera->Rotation(), Vector3::Up());
  float n = MathUtil::TwistAngle(wanted, Vector3::Up());
  // Measured before this call's turn, so the step that reports arrival still moves the camera.
  // DeltaAngle wraps, making 359 and 1 two degrees apart.
  bool arrived = Mathf::Abs(u - w) < 1.0f && Mathf::Abs(Mathf::DeltaAngle(m, n)) < 1.0f;

  float pitch = Mathf::Lerp(u, w, t);
  float heading = Mathf::LerpAngle(m, n, t);
  // Turning about world up for heading and the camera's own right for pitch adds no roll. From 350
  // toward 10 with t = 0.25, the heading turns by 5 degrees.
  camera->Rotate(Vector3::Up(), heading - m, engine::Space::kWorld);
  camera->Rotate(Vector3::Right(), pitch - u, engine::Space::kSelf);
  camera->SetPosition(pivot - camera->Forward() * Radius());
  return arrived;
}

void CameraLimitsPitch::RegisterType(engine::TypeBuilder<CameraLimitsPitch>& t) {
  t.Base<CameraLimits>()
      .Field("PitchMin", &CameraLimitsPitch::pitch_min_)
      .Field("PitchMax", &CameraLimitsPitch::pitch_max_)
      .Field("AbsolutePitch", &CameraLimitsPitch::absolute_pitch_)
      .Field("EnterKeepingHeading", &CameraLimitsPitch::enter_keeping_heading_);
}

}  // namespace cindral
