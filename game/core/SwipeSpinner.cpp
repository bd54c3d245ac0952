/*
 * Turns the parent object from finger swipes. Touch messages set a yaw and a pitch speed, and each
 * Update first bends those speeds to the angle limit, then applies them to the parent and lets
 * them decay. The limit is measured from a separate reference object that Start places in the
 * parent's pose, so it keeps the rest pose while the parent turns. With a target set, Update also
 * writes the graphics' alpha.
 */
#include "game/core/SwipeSpinner.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/frontend/CanvasGroupTween.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

void SwipeSpinner::SetSpeeds(float yaw, float pitch) {
  yaw_speed_ = yaw;
  pitch_speed_ = pitch;
}

void SwipeSpinner::SetTarget(engine::Transform* target,
                             std::vector<engine::Ref<engine::Graphic>> graphics) {
  target_ = target;
  graphics_ = std::move(graphics);
}

void SwipeSpinner::Start() {
  engine::GameObject* reference = engine::GameObject::Create(kReferenceName);
  reference_ = reference->GetTransform();
  if (engine::Transform* p = GetTransform()->Parent()) {
    reference->GetTransform()->SetPosition(p->Position());
    reference->GetTransform()->SetRotation(p->Rotation());
  } else {
    engine::Log::Error("SwipeSpinner: no parent object to spin", this);
  }
}

void SwipeSpinner::OnTouchStart(TouchRecord&) { SetSpeeds(0.0f, 0.0f); }

void SwipeSpinner::OnTouchMove(TouchRecord& touch) {
  if (CanvasGroupTween* overlay = overlay_.Get(); overlay != nullptr && overlay->IsTracking())
    return;
  float dt = engine::Time::DeltaTime();
  // A frame without time has no speed to measure.
  if (!(dt > 0.0f)) return;
  engine::Camera* camera = touch.Camera();
  float aspect = camera != nullptr ? camera->Aspect() : 1.0f;
  pitch_speed_ = sensitivity_ * 768.0f * touch.Velocity().y;
  // A swipe of 0.01 in 0.02 s at aspect 1 gives 0.07 * 1024 * 0.5 = 35.84 degrees a second.
  yaw_speed_ =
      sensitivity_ * 1024.0f * ((touch.Position().x - touch.PreviousPosition().x) / dt) * aspect;
}

// Lifting the finger leaves the speeds as they are, so the object spins on while they decay.
void SwipeSpinner::OnTouchEnd(TouchRecord&) {}

void SwipeSpinner::Update() {
  engine::Transform* p = GetTransform()->Parent();
  float dt = engine::Time::DeltaTime();
  // The limit divides by the frame time: a frame without time changes nothing.
  if (p == nullptr || !(dt > 0.0f)) return;
  ApplyLimit(p, dt);
  p->RotateAround(Vector3::Zero(), Vector3::Up(), yaw_speed_ * dt);
  // Right is read after the yaw turn, and ApplyLimit predicts the turns in this same order; change
  // both together or the frame ends off the limit.
  p->RotateAround(Vector3::Zero(), p->Right(), pitch_speed_ * dt);
  // With damping 0.99 a half-second frame keeps 0.01^0.5 = 0.1 of the speed and two keep 0.01, so
  // the decay does not depend on the frame rate.
  float keep = std::pow(1.0f - damping_, dt);
  yaw_speed_ *= keep;
  pitch_speed_ *= keep;
  engine::Transform* target = target_.Get();
  if (target == nullptr) return;
  // Facing 30 degrees away gives 0.866^10, an alpha near 0.24.
  float f = std::pow(Vector3::Dot(GetTransform()->Forward(), target->Forward()), power_);
  for (const auto& graphic : graphics_) {
    if (engine::Graphic* g = graphic.Get()) {
      engine::Color colour = g->Color();
      colour.a = f;
      g->SetColor(colour);
    }
  }
}

void SwipeSpinner::ApplyLimit(engine::Transform* p, float dt) {
  if (p == nullptr || !(dt > 0.0f)) return;
  Quaternion r0 = p->Rotation();
  Quaternion r1 = Quaternion::AngleAxis(yaw_speed_ * dt, Vector3::Up()) * r0;
  Quaternion unclamped =
      Quaternion::AngleAxis(pitch_speed_ * dt, r1 * Vector3(1.0f, 0.0f, 0.0f)) * r1;
  Quaternion clamped = unclamped;
  if (!ClampToReference(clamped)) return;
  // The turn that leads from the predicted rotation back to the limit. A yaw predicted at 20
  // degrees with a limit of 12 needs 8 degrees back, which at 0.1 s takes 80 off the yaw speed.
  Quaternion c = Quaternion::Inverse(unclamped) * clamped;
  yaw_speed_ += MathUtil::TwistAngle(c, c * Vector3(0.0f, 1.0f, 0.0f)) / dt;
  pitch_speed_ += MathUtil::TwistAngle(c, c * Vector3(1.0f, 0.0f, 0.0f)) / dt;
}

bool SwipeSpinner::ClampToReference(Quaternion& candidate) const {
  const engine::Transform* reference = reference_.Get();
  if (reference == nullptr || max_angle_ <= 0.0f) return false;
  Quaternion q = Quaternion::Inverse(reference->Rotation()) * candidate;
  float angle = 0.0f;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  // Angles past a half turn become negative ones about the same axis: 350 turns into -10, within a
  // limit of 12.
  if (angle > 180.0f) angle -= 360.0f;
  if (std::fabs(angle) <= max_angle_) return false;
  float sign = angle < 0.0f ? -1.0f : 1.0f;
  candidate = reference->Rotation() * Quaternion::AngleAxis(max_angle_ * sign, axis.Normalized());
  return true;
}

void SwipeSpinner::RegisterType(engine::TypeBuilder<SwipeSpinner>& t) {
  t.Base<engine::Behaviour>()
      .Field("sensitivity", &SwipeSpinner::sensitivity_)
      .Field("damping", &SwipeSpinner::damping_)
      .Field("maxAngle", &SwipeSpinner::max_angle_)
      .Field("overlay", &SwipeSpinner::overlay_)
      .Field("target", &SwipeSpinner::target_)
      .Field("graphics", &SwipeSpinner::graphics_)
      .Field("power", &SwipeSpinner::power_)
      .Field("bias", &SwipeSpinner::bias_)
      .Message("OnTouchStart", &SwipeSpinner::OnTouchStart)
      .Message("OnTouchMove", &SwipeSpinner::OnTouchMove)
      .Message("OnTouchEnd", &SwipeSpinner::OnTouchEnd);
}

}  // namespace cindral
