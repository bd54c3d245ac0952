/*
 * Makes a material from a shader reference, which it may first fill in by name.
 */
#include "game/rendering/EffectMaterial.h"

#include "engine/render/HideFlags.h"

namespace cindral {

std::unique_ptr<engine::Material> EffectMaterial::FromShader(engine::Ref<engine::Shader>& shader,
                                                             const char* fallback_name) {
  // The result goes into the caller's own reference, so a later call need not search again.
  if (shader.Get() == nullptr && fallback_name != nullptr)
    shader = engine::Shader::Find(fallback_name);
  if (shader.Get() == nullptr) return nullptr;
  auto material = std::make_unique<engine::Material>(shader.Get());
  material->SetHideFlags(engine::kDontSave);
  return material;
}

}  // namespace cindral
