/*
 * Writes the configured layer mask to the target camera a single time, in Start.
 */
#include "game/scenefx/views/CullingMaskSetter.h"

#include "engine/base/Log.h"

namespace cindral {

void CullingMaskSetter::Start() {
  engine::Camera* camera = target_camera_.Get();
  // Without a camera the component logs an error and leaves every mask as it was.
  if (camera == nullptr) {
    engine::Log::Error("A culling mask setter has no camera; no mask is set", this);
    return;
  }
  camera->SetCullingMask(mask_.Value());
}

void CullingMaskSetter::RegisterType(engine::TypeBuilder<CullingMaskSetter>& t) {
  t.Base<engine::Behaviour>()
      .Field("targetCamera", &CullingMaskSetter::target_camera_)
      .Field("mask", &CullingMaskSetter::mask_);
}

}  // namespace cindral
