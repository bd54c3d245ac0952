/*
 * Draws the source into the destination through one chosen pass of its own material, with the
 * overlay texture and amount uploaded on each render, so a setter's change shows in the next
 * image.
 */
#include "game/rendering/ScreenOverlayFX.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace cindral {

void ScreenOverlayFX::Start() { EnsureMaterial(); }

void ScreenOverlayFX::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  // The material is freed here, after the base class has finished its own teardown.
  effect_material_.reset();
}

// Keeps an existing material; the shader is read only when one is made.
void ScreenOverlayFX::EnsureMaterial() {
  if (effect_material_ != nullptr) return;
  effect_material_ = std::make_unique<engine::Material>(effect_shader_.Get());
  effect_material_->SetName("ScreenOverlay");
}

void ScreenOverlayFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                             bool& /*flip*/) {
  // Covers a render that comes before Start.
  EnsureMaterial();
  effect_material_->SetVector("_Channel", engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f));
  effect_material_->SetFloat("_Amount", amount_);
  effect_material_->SetTexture("_OverlayTex", overlay_texture_.Get());
  engine::Graphics::Blit(source, destination, effect_material_.get(), pass_);
}

void ScreenOverlayFX::RegisterType(engine::TypeBuilder<ScreenOverlayFX>& t) {
  t.Base<PostFXEffect>()
      .Field("Pass", &ScreenOverlayFX::pass_)
      .Field("Amount", &ScreenOverlayFX::amount_)
      .Field("OverlayTexture", &ScreenOverlayFX::overlay_texture_)
      .Field("EffectShader", &ScreenOverlayFX::effect_shader_);
}

}  // namespace cindral
