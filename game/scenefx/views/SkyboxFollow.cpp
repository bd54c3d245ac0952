/*
 * Moves a sky quad along with the main camera each frame, at a direction given by Euler angles and
 * at a set distance. The scale is worked out from that distance, so changing it leaves the quad's
 * apparent size alone.
 */
#include "game/scenefx/views/SkyboxFollow.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

bool SkyboxFollow::GetCameraPosition(Vector3& out) {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return false;
  out = camera->GetTransform()->Position();
  return true;
}

void SkyboxFollow::Update() {
  Vector3 camera;
  // Between scenes there may be no main camera: the quad waits where it is.
  if (!GetCameraPosition(camera)) return;
  Quaternion rot = Quaternion::Euler(rotation_);
  engine::Transform* transform = GetTransform();
  transform->SetPosition(camera + rot * Vector3(0, 0, 1) * distance_);
  // Width and height grow in step with the distance, which keeps the viewing angle constant.
  Vector3 scale = Vector3(size_.x, size_.y, 1.0f) * size_scale_ * distance_;
  // Turned only after the position is set: earlier, the half turn would put the quad on the
  // camera's other side.
  if (face_back_) rot = rot * Quaternion::Euler(0, 180, 0);
  transform->SetRotation(rot);
  transform->SetLocalScale(scale);
}

void SkyboxFollow::RegisterType(engine::TypeBuilder<SkyboxFollow>& t) {
  using C = SkyboxFollow;
  t.Base<engine::Behaviour>()
      .Field("Rotation", &C::rotation_)
      .Field("SizeScale", &C::size_scale_)
      .Field("Distance", &C::distance_)
      .Field("FaceBack", &C::face_back_)
      .Field("Size", &C::size_);
}

}  // namespace cindral
