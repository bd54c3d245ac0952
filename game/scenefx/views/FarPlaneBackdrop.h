#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Keeps a unit backdrop quad just inside a camera's far plane, facing the camera and scaled to
// fill its whole view, every frame.
class FarPlaneBackdrop : public engine::Behaviour {
 public:
  void Update() override;

  // The distance from the camera the backdrop sits at.
  float Distance(const engine::Camera& camera) const;

  void SetFarInset(float inset) { far_inset_ = inset; }
  void SetFarFraction(float fraction) { far_fraction_ = fraction; }
  void SetUseFraction(bool use) { use_fraction_ = use; }
  void SetViewCamera(engine::Camera* camera) { view_camera_ = camera; }

  static void RegisterType(engine::TypeBuilder<FarPlaneBackdrop>& t);

 private:
  float far_inset_ = 0.01f;
  float far_fraction_ = 0.1f;
  bool use_fraction_ = false;
  engine::Ref<engine::Camera> view_camera_;
};

}  // namespace cindral
