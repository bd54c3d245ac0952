#pragma once

#include "engine/render/CameraCallbacks.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// On a camera: draws the screen overlay after the camera has rendered, then raises the
// post-render service's event.
class OverlayCameraHook : public engine::Behaviour, public engine::CameraCallbacks {
 public:
  void OnPostRender() override;

  static void RegisterType(engine::TypeBuilder<OverlayCameraHook>& t);
};

}  // namespace cindral
