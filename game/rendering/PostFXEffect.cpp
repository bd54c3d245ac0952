/*
 * Enters an effect into the table of the controller on its own object when it wakes, then reports
 * each enable and disable through EnabledChanged, which followers use to match its state.
 */
#include "game/rendering/PostFXEffect.h"

#include "engine/render/Camera.h"
#include "game/rendering/PostFXController.h"

namespace cindral {

void PostFXEffect::Awake() {
  SaveableBehaviour::Awake();
  // Effects added after the controller woke still reach its table.
  if (auto* controller = GetComponent<PostFXController>()) controller->Register(this);
}

void PostFXEffect::OnEnable() { EnabledChanged.Invoke(this, PostFXEnabledArgs{true}); }

void PostFXEffect::OnDisable() { EnabledChanged.Invoke(this, PostFXEnabledArgs{false}); }

engine::Camera* PostFXEffect::MainCamera() { return engine::Camera::Main(); }

void PostFXEffect::RegisterType(engine::TypeBuilder<PostFXEffect>& t) {
  t.Base<SaveableBehaviour>();
}

}  // namespace cindral
