#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Loads the current language's variant of a texture from the texture folder onto the materials
// of a renderer (its own copies), again at every language change; an optional filter limits it
// to the copy of one material.
class LocalizeTexture : public engine::Behaviour {
 public:
  static constexpr const char* kTextureFolder = "LocalizedTextures/";
  static constexpr const char* kMainTextureProperty = "_MainTex";
  static constexpr const char* kInstanceSuffix = " (Instance)";

  void Apply();
  // The name followed by the current language's suffix (none for English or an unknown code).
  static std::string GetLocalizedName(const std::string& name);

  void SetRenderer(engine::Renderer* renderer) { renderer_ = renderer; }
  void SetMaterialNameFilter(std::string filter) { material_name_filter_ = std::move(filter); }
  void SetTexturePropertyName(std::string name) { texture_property_name_ = std::move(name); }
  void SetBaseResourceName(std::string name) { base_resource_name_ = std::move(name); }
  engine::Texture* LoadedTexture() const { return loaded_texture_.Get(); }

  void Start() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<LocalizeTexture>& t);

 private:
  void OnLanguageChanged(engine::Object*, const engine::EventArgs&) { Apply(); }
  void UnloadTexture();

  engine::Ref<engine::Renderer> renderer_;
  std::string material_name_filter_;
  std::string texture_property_name_ = kMainTextureProperty;
  std::string base_resource_name_;
  engine::Ref<engine::Texture> loaded_texture_;
  engine::ScopedSubscription language_changed_;
};

}  // namespace cindral
