/*
 * Turns an object so that a chosen local axis points at the main camera, correcting a plain look
 * rotation in up to three steps; with no main camera the rotation stays as it was.
 */
#include "game/camera/CameraFacer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

void CameraFacer::Start() { renderer_ = GetComponent<engine::Renderer>(); }

void CameraFacer::Align() {
  engine::Camera* main = engine::Camera::Main();
  if (main == nullptr) return;
  engine::Transform* t = GetTransform();
  Quaternion rotation =
      Quaternion::LookRotation(main->GetTransform()->Position() - t->Position(), Vector3::Up());
  t->SetRotation(rotation);
  // For a unit axis, z is 1 only for plain forward, which the look rotation already handles.
  if (facing_axis_.z != 1.0f) {
    rotation = Quaternion::FromToRotation(rotation * facing_axis_, rotation * Vector3::Forward()) *
               rotation;
    t->SetRotation(rotation);
  }
  if (up_axis_.y != 1.0f) {
    rotation = Quaternion::FromToRotation(rotation * up_axis_, rotation * Vector3::Up()) * rotation;
    t->SetRotation(rotation);
  }
  if (keep_upright_) {
    // Running last, this wins over facing: levelling the up axis can tilt the facing axis off a
    // camera above the object.
    rotation = Quaternion::FromToRotation(rotation * up_axis_, Vector3::Up()) * rotation;
    t->SetRotation(rotation);
  }
}

void CameraFacer::RegisterType(engine::TypeBuilder<CameraFacer>& t) {
  t.Base<engine::Behaviour>()
      .Field("FacingAxis", &CameraFacer::facing_axis_)
      .Field("UpAxis", &CameraFacer::up_axis_)
      .Field("KeepUpright", &CameraFacer::keep_upright_);
}

}  // namespace cindral
