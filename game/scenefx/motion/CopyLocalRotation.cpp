/*
 * Each Update hands the source's local rotation to the transform stored in Start; with either one
 * missing, the frame changes nothing.
 */
#include "game/scenefx/motion/CopyLocalRotation.h"

namespace cindral {

void CopyLocalRotation::Update() {
  engine::Transform* source = source_.Get();
  engine::Transform* own = own_.Get();
  if (source == nullptr || own == nullptr) return;
  own->SetLocalRotation(source->LocalRotation());
}

void CopyLocalRotation::RegisterType(engine::TypeBuilder<CopyLocalRotation>& t) {
  t.Base<engine::Behaviour>().Field("source", &CopyLocalRotation::source_);
}

}  // namespace cindral
