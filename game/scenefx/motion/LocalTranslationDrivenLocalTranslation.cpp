#include "game/scenefx/motion/LocalTranslationDrivenLocalTranslation.h"

namespace cindral {

void LocalTranslationDrivenLocalTranslation::Update() {
  // No driver is a valid authored state: the object then stays where it is.
  engine::Transform* driver = driver_.Get();
  if (driver == nullptr) return;
  GetTransform()->SetLocalPosition(driver->LocalPosition());
  if (copy_scale_) GetTransform()->SetLocalScale(driver->LocalScale());
}

void LocalTranslationDrivenLocalTranslation::RegisterType(
    engine::TypeBuilder<LocalTranslationDrivenLocalTranslation>& t) {
  t.Base<engine::Behaviour>()
      .Field("driver", &LocalTranslationDrivenLocalTranslation::driver_)
      .Field("copyScale", &LocalTranslationDrivenLocalTranslation::copy_scale_);
}

}  // namespace cindral
