/*
 * Blits the source image through a blur material that is built on first use and refreshed with
 * both amounts on each render.
 */
#include "game/rendering/TransitionBlurFX.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace cindral {

// Once the material is released, EnsureMaterial would build a new one if Render ran again.
void TransitionBlurFX::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  material_.reset();
}

void TransitionBlurFX::EnsureMaterial() {
  if (material_ != nullptr) return;
  // An assigned shader wins over the lookup by name. The choice is made once: with a material in
  // place, a later SetShader changes nothing drawn.
  engine::Shader* shader = shader_.Get();
  if (shader == nullptr) shader = engine::Shader::Find(kShaderName);
  material_ = std::make_unique<engine::Material>(shader);
  material_->SetName("TransitionBlur");
}

void TransitionBlurFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                              bool& /*flip*/) {
  EnsureMaterial();
  material_->SetFloat(kAmountXProperty, amount_x_);
  material_->SetFloat(kAmountYProperty, amount_y_);
  engine::Graphics::Blit(source, destination, material_.get());
}

void TransitionBlurFX::RegisterType(engine::TypeBuilder<TransitionBlurFX>& t) {
  t.Base<PostFXEffect>()
      .Field("AmountX", &TransitionBlurFX::amount_x_)
      .Field("AmountY", &TransitionBlurFX::amount_y_)
      .Field("Shader", &TransitionBlurFX::shader_);
}

}  // namespace cindral
