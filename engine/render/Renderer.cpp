#include "engine/render/Renderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool Renderer::IsDrawn() const {
  const GameObject* object = GetGameObject();
  return enabled_ && !IsDestroyed() && object != nullptr && object->ActiveInHierarchy();
}

void Renderer::RegisterType(TypeBuilder<Renderer>& t) {
  t.Base<Component>().Property("enabled", &Renderer::Enabled, &Renderer::SetEnabled);
}

}  // namespace engine
