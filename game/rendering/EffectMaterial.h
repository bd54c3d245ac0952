#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace cindral {

// How image effects make their materials on first need.
class EffectMaterial {
 public:
  EffectMaterial() = delete;

  // A material of the shader, not saved with the scene. A shader left unset is looked up by
  // fallback_name (when given) and kept; null when there is none.
  static std::unique_ptr<engine::Material> FromShader(engine::Ref<engine::Shader>& shader,
                                                      const char* fallback_name = nullptr);
};

}  // namespace cindral
