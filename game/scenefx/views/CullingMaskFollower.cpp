/*
 * Compares two cameras' culling masks on every update and copies the source's over when they
 * differ. Without a source it does nothing.
 */
#include "game/scenefx/views/CullingMaskFollower.h"

#include "engine/base/Log.h"

namespace cindral {

void CullingMaskFollower::Update() {
  engine::Camera* source = source_camera_.Get();
  if (source == nullptr) return;
  engine::Camera* own = GetComponent<engine::Camera>();
  if (own == nullptr) {
    // The flag limits the error to one entry, while the lookup is repeated each frame, so a camera
    // added later is picked up.
    if (!missing_logged_) engine::Log::Error("CullingMaskFollower: no camera on its object", this);
    missing_logged_ = true;
    return;
  }
  if (own->CullingMask() != source->CullingMask()) own->SetCullingMask(source->CullingMask());
}

void CullingMaskFollower::RegisterType(engine::TypeBuilder<CullingMaskFollower>& t) {
  t.Base<engine::Behaviour>().Field("sourceCamera", &CullingMaskFollower::source_camera_);
}

}  // namespace cindral
