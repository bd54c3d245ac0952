#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Keeps the camera on its object drawing the same layers as another camera.
class CullingMaskFollower : public engine::Behaviour {
 public:
  void Update() override;

  void SetSourceCamera(engine::Camera* camera) { source_camera_ = camera; }

  static void RegisterType(engine::TypeBuilder<CullingMaskFollower>& t);

 private:
  engine::Ref<engine::Camera> source_camera_;
  bool missing_logged_ = false;
};

}  // namespace cindral
