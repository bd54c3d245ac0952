#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Puts an alternate texture on one material's property and can put back the one that was
// there before.
class MaterialTextureToggle : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultTextureProperty = "_MainTex";

  void ApplyAlternate();
  void RestorePrevious();
  // Remembers the texture on the property, then sets this one.
  void Swap(engine::Texture* texture);

  void SetTargetMaterial(engine::Material* material) { target_material_ = material; }
  void SetTextureProperty(std::string name) { texture_property_ = std::move(name); }
  void SetAlternateTexture(engine::Texture* texture) { alternate_texture_ = texture; }

  static void RegisterType(engine::TypeBuilder<MaterialTextureToggle>& t);

 private:
  engine::Ref<engine::Material> target_material_;
  std::string texture_property_ = kDefaultTextureProperty;
  engine::Ref<engine::Texture> alternate_texture_;
  engine::Ref<engine::Texture> previous_texture_;
};

}  // namespace cindral
