/*
 * Sets a texture on one material property and remembers the one it replaced. Applying and
 * restoring both go through Swap, so a restore can itself be undone by another restore. The
 * material is changed directly, not through a copy, so everything that uses it shows the change.
 */
#include "game/scenefx/textures/MaterialTextureToggle.h"

namespace cindral {

void MaterialTextureToggle::ApplyAlternate() { Swap(alternate_texture_.Get()); }

void MaterialTextureToggle::RestorePrevious() { Swap(previous_texture_.Get()); }

void MaterialTextureToggle::Swap(engine::Texture* texture) {
  engine::Material* material = target_material_.Get();
  if (material == nullptr || !material->HasProperty(texture_property_)) return;
  // The old texture must be read before SetTexture overwrites it. The caller has already fetched
  // the new one, so replacing previous_texture_ here does not lose it during a restore.
  previous_texture_ = material->GetTexture(texture_property_);
  material->SetTexture(texture_property_, texture);
}

void MaterialTextureToggle::RegisterType(engine::TypeBuilder<MaterialTextureToggle>& t) {
  using C = MaterialTextureToggle;
  t.Base<engine::Behaviour>()
      .Field("TargetMaterial", &C::target_material_)
      .Field("TextureProperty", &C::texture_property_)
      .Field("AlternateTexture", &C::alternate_texture_)
      .Message("ApplyAlternate", &C::ApplyAlternate)
      .Message("RestorePrevious", &C::RestorePrevious);
}

}  // namespace cindral
