/*
 * Rotates an object towards a camera through one shared routine, TurnTowards. Update passes it the
 * main camera and OnWillRenderObject the one currently drawing, so the rotation left behind is
 * that of the latest call.
 */
#include "game/scenefx/views/CameraFacingBillboard.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

namespace {
// A camera closer than this gives no direction to turn to.
constexpr float kShortest = 1e-6f;
}  // namespace

// Read once, because TurnTowards tilts the object and reading Up() again later would feed that
// tilt back in.
void CameraFacingBillboard::Awake() { up_vector_ = GetTransform()->Up(); }

void CameraFacingBillboard::Update() { TurnTowards(engine::Camera::Main()); }

void CameraFacingBillboard::OnWillRenderObject() { TurnTowards(engine::Camera::Current()); }

void CameraFacingBillboard::TurnTowards(const engine::Camera* camera) {
  if (camera == nullptr) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 direction = camera->GetTransform()->Position() - transform->Position();
  // Removes the part along the unit up vector: (10, 10, 0) with up (0, 1, 0) becomes (10, 0, 0).
  if (ignore_height_) direction -= up_vector_ * engine::Vector3::Dot(direction, up_vector_);
  if (face_away_) direction = -direction;
  // Also reached when height is ignored and the camera is straight above or below; the old
  // rotation then stays.
  if (direction.Magnitude() < kShortest) return;
  transform->SetRotation(engine::Quaternion::LookRotation(direction, up_vector_));
}

void CameraFacingBillboard::RegisterType(engine::TypeBuilder<CameraFacingBillboard>& t) {
  t.Base<engine::Behaviour>()
      .Field("upVector", &CameraFacingBillboard::up_vector_)
      .Field("ignoreHeight", &CameraFacingBillboard::ignore_height_)
      .Field("faceAway", &CameraFacingBillboard::face_away_);
}

}  // namespace cindral
