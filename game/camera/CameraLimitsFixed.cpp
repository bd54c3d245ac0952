/*
 * Keeps the camera on the view's own pose and lets no drag build up a turning rate. Look and
 * LookFixed both lead to Follow, and the fixed-rate flag lets just one of them through, so running
 * both does not move the camera twice. OnCapturePose starts the settling that Follow works off
 * when smooth following is off.
 */
#include "game/camera/CameraLimitsFixed.h"

#include "engine/scene/Time.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

// The incoming rotation is discarded, and true is returned even when it already matched.
bool CameraLimitsFixed::ConstrainRotation(Quaternion& rotation) {
  rotation = Quaternion::LookRotation(View()->Forward(), Vector3::Up());
  return true;
}

void CameraLimitsFixed::Look(CameraLimitsState& state, engine::Transform* camera, float speed) {
  if (!fixed_rate_) Follow(camera, speed);
}

void CameraLimitsFixed::LookFixed(CameraLimitsState& state, engine::Transform* camera,
                                  float speed) {
  if (fixed_rate_) Follow(camera, speed);
}

void CameraLimitsFixed::BeginDrag(CameraLimitsState& state, const TouchRecord& touch) {
  state.angular_velocity = engine::Vector2::Zero();
}

void CameraLimitsFixed::Drag(CameraLimitsState& state, const TouchRecord& touch) {
  state.angular_velocity = engine::Vector2::Zero();
}

void CameraLimitsFixed::GetEntryPose(Vector3& position, Quaternion& rotation,
                                     bool use_default_look) {
  position = View()->Position();
  rotation = View()->Rotation();
}

void CameraLimitsFixed::OnCapturePose(engine::Transform* camera) {
  settling_ = true;
  settle_timer_ = 0.0f;
}

void CameraLimitsFixed::Follow(engine::Transform* camera, float speed) {
  float dt = engine::Time::DeltaTime();
  Vector3 view_position = View()->Position();
  Quaternion view_rotation = Quaternion::LookRotation(View()->Forward());
  if (smooth_follow_) {
    // Closes the fraction dt * speed of the gap that remains: 0.02 s at speed 5 covers a tenth of
    // it.
    camera->SetPosition(Vector3::Lerp(camera->Position(), view_position, dt * speed));
    camera->SetRotation(Quaternion::Lerp(camera->Rotation(), view_rotation, dt * speed));
    return;
  }
  if (!settling_) {
    camera->SetPositionAndRotation(view_position, view_rotation);
    return;
  }
  settle_timer_ += dt;
  if (settle_timer_ > settle_time_) {
    camera->SetPositionAndRotation(view_position, view_rotation);
    settling_ = false;
    return;
  }
  // The fraction applies to the gap still left, not to the starting one: with 0.4 s and steps of
  // 0.1 s, t runs 0.25, 0.5, 0.75, 1. A settle time of zero gets here only when no time has
  // passed, and t = 1 then avoids dividing zero by zero.
  float t = settle_time_ > 0.0f ? settle_timer_ / settle_time_ : 1.0f;
  camera->SetPosition(Vector3::Slerp(camera->Position(), view_position, t));
  camera->SetRotation(Quaternion::Slerp(camera->Rotation(), view_rotation, t));
}

void CameraLimitsFixed::RegisterType(engine::TypeBuilder<CameraLimitsFixed>& t) {
  t.Base<CameraLimits>()
      .Field("SmoothFollow", &CameraLimitsFixed::smooth_follow_)
      .Field("FixedRate", &CameraLimitsFixed::fixed_rate_)
      .Field("SettleTime", &CameraLimitsFixed::settle_time_);
}

}  // namespace cindral
