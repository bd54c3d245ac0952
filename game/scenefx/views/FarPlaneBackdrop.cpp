/*
 * Each frame copies the view camera's rotation, moves out along its forward axis by Distance() and
 * scales the quad to the frustum's size there. Without a camera set it follows the main one; with
 * neither, the quad stays where it was.
 */
#include "game/scenefx/views/FarPlaneBackdrop.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace cindral {

// With near 1 and far 101, a fraction of 0.1 gives 101 - 10 = 91; the default inset of 0.01 gives
// 100.99.
float FarPlaneBackdrop::Distance(const engine::Camera& camera) const {
  float far = camera.FarClipPlane();
  float near = camera.NearClipPlane();
  return use_fraction_ ? far - (far - near) * far_fraction_ : far - far_inset_;
}

void FarPlaneBackdrop::Update() {
  engine::Camera* camera = view_camera_.Get();
  if (camera == nullptr) camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const engine::Transform* view = camera->GetTransform();
  engine::Transform* t = GetTransform();
  float d = Distance(*camera);
  t->SetRotation(view->Rotation());
  t->SetPosition(view->Position() + view->Forward() * d);
  // The full view height at distance d: 60 degrees at d = 100 gives 2 * 100 * tan(30°), about
  // 115.5.
  float h = 2.0f * d * std::tan(camera->FieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
  t->SetLocalScale(engine::Vector3(h * camera->Aspect(), h, 0.0f));
}

void FarPlaneBackdrop::RegisterType(engine::TypeBuilder<FarPlaneBackdrop>& t) {
  t.Base<engine::Behaviour>()
      .Field("FarInset", &FarPlaneBackdrop::far_inset_)
      .Field("FarFraction", &FarPlaneBackdrop::far_fraction_)
      .Field("UseFraction", &FarPlaneBackdrop::use_fraction_)
      .Field("ViewCamera", &FarPlaneBackdrop::view_camera_);
}

}  // namespace cindral
