/*
 * Each Update writes the parts whose flags are set, all three by default, from the source to the
 * transform stored in Start.
 */
#include "game/scenefx/motion/CopyLocalTransform.h"

namespace cindral {

void CopyLocalTransform::Update() {
  engine::Transform* source = source_.Get();
  engine::Transform* own = own_.Get();
  // Without a source, or before Start has set own_, the pose stays as it was.
  if (source == nullptr || own == nullptr) return;
  if (copy_position_) own->SetLocalPosition(source->LocalPosition());
  if (copy_rotation_) own->SetLocalRotation(source->LocalRotation());
  if (copy_scale_) own->SetLocalScale(source->LocalScale());
}

void CopyLocalTransform::RegisterType(engine::TypeBuilder<CopyLocalTransform>& t) {
  t.Base<engine::Behaviour>()
      .Field("source", &CopyLocalTransform::source_)
      .Field("copyPosition", &CopyLocalTransform::copy_position_)
      .Field("copyRotation", &CopyLocalTransform::copy_rotation_)
      .Field("copyScale", &CopyLocalTransform::copy_scale_);
}

}  // namespace cindral
