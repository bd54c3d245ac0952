/*
 * Compares the main camera's horizontal heading with a stored reference heading each frame and
 * shows or hides the object through its VisibilityController. Start takes the authored reference;
 * a later SetReference replaces it.
 */
#include "game/camera/CameraAngleVisibility.h"

#include "engine/render/Camera.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

using engine::Vector3;

void CameraAngleVisibility::Awake() {
  VisibilityController::RegisterKey(typeid(CameraAngleVisibility), false);
  visibility_ = GetComponent<VisibilityController>();
}

void CameraAngleVisibility::Start() { SetReference(reference_.Get()); }

void CameraAngleVisibility::SetReference(engine::Transform* reference) {
  if (reference == nullptr) {
    has_reference_ = false;
    SetVisible(true);
    return;
  }
  Vector3 forward = reference->Forward();
  // The heading is copied here, so turning the reference afterwards has no effect until
  // SetReference is called again. Dropping y keeps pitch out of the comparison.
  reference_heading_ = Vector3(forward.x, 0.0f, forward.z);
  has_reference_ = true;
}

void CameraAngleVisibility::Update() {
  if (!has_reference_) return;
  engine::Camera* main = engine::Camera::Main();
  if (main == nullptr) return;
  Vector3 forward = main->GetTransform()->Forward();
  Vector3 heading(forward.x, 0.0f, forward.z);
  // Strictly less: with a threshold of 90, a camera turned by exactly 90 degrees hides the object.
  SetVisible(Vector3::Angle(heading, reference_heading_) < threshold_);
}

void CameraAngleVisibility::SetVisible(bool visible) {
  if (VisibilityController* visibility = visibility_.Get())
    visibility->SetVisible(visible, typeid(CameraAngleVisibility));
}

void CameraAngleVisibility::RegisterType(engine::TypeBuilder<CameraAngleVisibility>& t) {
  VisibilityController::RegisterKey(typeid(CameraAngleVisibility), false);
  t.Base<engine::Behaviour>()
      .Field("Reference", &CameraAngleVisibility::reference_)
      .Field("Threshold", &CameraAngleVisibility::threshold_);
}

}  // namespace cindral
