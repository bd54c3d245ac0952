#include "game/rendering/PostFXEffect.h"

#include "game/rendering/PostFXController.h"

namespace cindral {

void PostFXEffect::Awake() {
  SaveableBehaviour::Awake();
  // Effects added after the controller woke still reach its table.
  if (auto* controller = GetComponent<PostFXController>()) controller->Register(this);
}

void PostFXEffect::OnEnable() { EnabledChanged.Invoke(this, PostFXEnabledArgs{true}); }

void PostFXEffect::OnDisable() { EnabledChanged.Invoke(this, PostFXEnabledArgs{false}); }

void PostFXEffect::RegisterType(engine::TypeBuilder<PostFXEffect>& t) {
  t.Base<SaveableBehaviour>();
}

}  // namespace cindral
