/*
 * Turns the object towards the main camera each frame; without a main camera it keeps its last
 * rotation.
 */
#include "game/scenefx/CameraFacingBillboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Read once, because LookAt changes the transform's own up.
void CameraFacingBillboard::Awake() { up_vector_ = GetTransform()->Up(); }

void CameraFacingBillboard::Update() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  GetTransform()->LookAt(camera->GetTransform()->Position(), up_vector_);
}

void CameraFacingBillboard::RegisterType(engine::TypeBuilder<CameraFacingBillboard>& t) {
  t.Base<engine::Behaviour>().Field("upVector", &CameraFacingBillboard::up_vector_);
}

}  // namespace cindral
