#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Copies a driver's local position (and, when asked, its local scale) every frame.
class LocalTranslationDrivenLocalTranslation : public engine::Behaviour {
 public:
  void Update() override;

  void SetDriver(engine::Transform* driver) { driver_ = driver; }
  void SetCopyScale(bool copy) { copy_scale_ = copy; }

  static void RegisterType(engine::TypeBuilder<LocalTranslationDrivenLocalTranslation>& t);

 private:
  engine::Ref<engine::Transform> driver_;
  bool copy_scale_ = false;
};

}  // namespace cindral
