/*
 * Looks up the current depth-of-field level in an authored list and applies the entry found to the
 * listed renderers. The work is done once, in Start, so later changes of level are not followed. A
 * level without an entry changes nothing, and then disable_renderer_ has no effect either.
 */
#include "game/scenefx/quality/DofLevelMaterialSwapper.h"

#include "engine/base/Log.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void DofLevelMaterial::RegisterStruct(engine::StructBuilder<DofLevelMaterial>& b) {
  b.Field("level", &DofLevelMaterial::level).Field("material", &DofLevelMaterial::material);
}

void DofLevelMaterialSwapper::Start() {
  int level = static_cast<int>(GraphicsQualitySettings::Current().depth_of_field_level);
  const DofLevelMaterial* entry = nullptr;
  for (const DofLevelMaterial& candidate : level_materials_) {
    if (candidate.level == level) {
      entry = &candidate;
      // The first match wins, so a second entry for the same level is never used.
      break;
    }
  }
  if (entry == nullptr) return;
  std::string instance_name = material_name_ + kInstanceSuffix;
  for (const engine::Ref<engine::Renderer>& ref : renderers_) {
    engine::Renderer* renderer = ref.Get();
    if (renderer == nullptr) {
      engine::Log::Error("DofLevelMaterialSwapper: a missing renderer is skipped", this);
      continue;
    }
    std::vector<engine::Material*> slots = renderer->SharedMaterials();
    for (size_t i = 0; i < slots.size(); ++i) {
      engine::Material* material = slots[i];
      if (material == nullptr) continue;
      if (material->Name() != material_name_ && material->Name() != instance_name) continue;
      if (disable_renderer_) {
        // One matching slot switches off the whole renderer, so the other slots need no check and
        // the materials stay as they were.
        renderer->SetEnabled(false);
        break;
      }
      slots[i] = entry->material.Get();
      // slots is a local copy, so the change reaches the renderer only when the list is handed
      // back; slots that do not match keep their materials.
      renderer->SetSharedMaterials(slots);
    }
  }
}

void DofLevelMaterialSwapper::RegisterType(engine::TypeBuilder<DofLevelMaterialSwapper>& t) {
  t.Base<engine::Behaviour>()
      .Field("materialName", &DofLevelMaterialSwapper::material_name_)
      .Field("renderers", &DofLevelMaterialSwapper::renderers_)
      .Field("levelMaterials", &DofLevelMaterialSwapper::level_materials_)
      .Field("disableRenderer", &DofLevelMaterialSwapper::disable_renderer_);
}

}  // namespace cindral
