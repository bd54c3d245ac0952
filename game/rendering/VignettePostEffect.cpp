/*
 * Draws the image through a vignette material, or copies it unchanged when there is none. Start
 * and Render both go through EnsureMaterial, so a shader set after Start is still picked up.
 */
#include "game/rendering/VignettePostEffect.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace cindral {

void VignettePostEffect::Start() { EnsureMaterial(); }

void VignettePostEffect::EnsureMaterial() {
  // An assigned material is used as it is, and the shader is then ignored.
  if (material_ || !shader_) return;
  owned_material_ = std::make_unique<engine::Material>(shader_.Get());
  owned_material_->SetName("Vignette");
  // owned_material_ keeps the built material alive; the rest of the class reads material_ only.
  material_ = owned_material_.get();
}

void VignettePostEffect::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                                bool& flip) {
  EnsureMaterial();
  // Cleared before the material check, so the plain copy ends the flip too.
  flip = false;
  engine::Material* material = material_.Get();
  if (material == nullptr) {
    engine::Log::Error("Vignette: there is no shader; the image is copied", this);
    engine::Graphics::Blit(source, destination);
    return;
  }
  material->SetFloat("_Intensity", intensity_);
  engine::Graphics::Blit(source, destination, material);
}

void VignettePostEffect::RegisterType(engine::TypeBuilder<VignettePostEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("Intensity", &VignettePostEffect::intensity_)
      .Field("Shader", &VignettePostEffect::shader_)
      .Field("Material", &VignettePostEffect::material_);
}

}  // namespace cindral
