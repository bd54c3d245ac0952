/*
 * Finds a shader through one material slot of the renderer on the same object and caps its level
 * of detail, at start or whenever Apply is called.
 */
#include "game/rendering/ShaderMaxLodSetter.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace cindral {

void ShaderMaxLodSetter::Apply(int lod) {
  auto* renderer = GetComponent<engine::Renderer>();
  std::vector<engine::Material*> materials =
      renderer != nullptr ? renderer->SharedMaterials() : std::vector<engine::Material*>{};
  // The index is checked before use, and a missing renderer counts as an empty list. A bad index,
  // an empty slot and a material without a shader thus all end as null and reach the one error
  // below, with nothing changed.
  engine::Material* material =
      material_index_ >= 0 && material_index_ < static_cast<int>(materials.size())
          ? materials[static_cast<size_t>(material_index_)]
          : nullptr;
  engine::Shader* shader = material != nullptr ? material->GetShader() : nullptr;
  if (shader == nullptr) {
    engine::Log::Error(engine::Str("ShaderMaxLodSetter: no shader at material ", material_index_),
                       this);
    return;
  }
  shader->SetMaximumLOD(lod);
}

void ShaderMaxLodSetter::RegisterType(engine::TypeBuilder<ShaderMaxLodSetter>& t) {
  t.Base<engine::Behaviour>()
      .Field("maxLod", &ShaderMaxLodSetter::max_lod_)
      .Field("materialIndex", &ShaderMaxLodSetter::material_index_);
}

}  // namespace cindral
