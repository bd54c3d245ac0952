/*
 * Copies a reference transform's pose onto its own object once, in Start, and only on a phone;
 * without a source the object stays where it is.
 */
#include "game/scenefx/quality/MobileCameraPose.h"

#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void MobileCameraPose::Start() {
  if (!GraphicsQualitySettings::Current().is_phone) return;
  engine::Transform* source = pose_source_.Get();
  if (source == nullptr) return;
  GetTransform()->SetPosition(source->Position());
  GetTransform()->SetRotation(source->Rotation());
  // The scale is local, so this object's own parents still multiply it.
  GetTransform()->SetLocalScale(source->LocalScale());
}

void MobileCameraPose::RegisterType(engine::TypeBuilder<MobileCameraPose>& t) {
  t.Base<engine::Behaviour>().Field("poseSource", &MobileCameraPose::pose_source_);
}

}  // namespace cindral
