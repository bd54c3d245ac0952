/*
 * Decides whether the surface counts as active from its mode and, in mode 0, its distance to the
 * main camera.
 */
#include "game/scenefx/GoopSurface.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace cindral {

bool GoopSurface::IsActivated() const {
  // Mode 1 never looks at the camera, so it also works without one.
  if (activation_mode_ == 1) return ignore_distance_;
  if (activation_mode_ != 0) return false;
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return false;
  auto* renderer = GetComponent<engine::Renderer>();
  engine::Vector3 at =
      renderer != nullptr ? renderer->GetTransform()->Position() : GetTransform()->Position();
  // The limit itself is outside: with a distance of 100, a camera at exactly 100 gives false.
  return (camera->GetTransform()->Position() - at).Magnitude() < activation_distance_;
}

void GoopSurface::RegisterType(engine::TypeBuilder<GoopSurface>& t) {
  t.Base<engine::Behaviour>()
      .Field("activationMode", &GoopSurface::activation_mode_)
      .Field("activationDistance", &GoopSurface::activation_distance_)
      .Field("ignoreDistance", &GoopSurface::ignore_distance_);
}

}  // namespace cindral
