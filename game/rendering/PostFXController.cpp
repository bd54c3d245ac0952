#include "game/rendering/PostFXController.h"

#include "engine/scene/GameObject.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

namespace {
engine::Ref<PostFXController> g_instance;
}

PostFXController* PostFXController::Instance() { return g_instance.Get(); }

void PostFXController::Awake() {
  g_instance = this;
  for (PostFXEffect* effect : GetComponents<PostFXEffect>()) Register(effect);
}

void PostFXController::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

void PostFXController::Register(PostFXEffect* effect) {
  if (effect == nullptr) return;
  effects_[std::type_index(typeid(*effect))] = effect;
}

PostFXEffect* PostFXController::FindEffect(std::type_index type) const {
  auto it = effects_.find(type);
  return it != effects_.end() ? it->second.Get() : nullptr;
}

void PostFXController::RegisterType(engine::TypeBuilder<PostFXController>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
