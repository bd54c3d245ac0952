#include "game/rendering/BlitPostEffect.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace cindral {

void BlitPostEffect::Start() { EnsureMaterial(); }

void BlitPostEffect::EnsureMaterial() {
  if (material_ != nullptr) return;
  material_ = std::make_unique<engine::Material>(shader_.Get());
  material_->SetName("BlitPostEffect");
}

void BlitPostEffect::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                            bool& /*flip*/) {
  if (shader_.Get() == nullptr) {
    // The image still reaches the screen, as it would with the effect off.
    if (!reported_) engine::Log::Error("BlitPostEffect: no shader; the image is copied", this);
    reported_ = true;
    engine::Graphics::Blit(source, destination);
    return;
  }
  EnsureMaterial();
  material_->SetFloat("_ParamA", param_a_);
  material_->SetFloat("_ParamB", param_b_);
  material_->SetVector("_Range", engine::Vector4(-range_, range_, 0.0f, 0.0f));
  // A width of 0 stays finite: the smallest normal float, since 1 over the denormal epsilon is
  // already infinite in single precision.
  material_->SetFloat("_InverseWidth",
                      1.0f / std::max(std::numeric_limits<float>::min(), width_));
  if (source != nullptr) source->SetWrapMode(engine::TextureWrapMode::kClamp);
  engine::Graphics::Blit(source, destination, material_.get(), 1);
}

void BlitPostEffect::RegisterType(engine::TypeBuilder<BlitPostEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("Shader", &BlitPostEffect::shader_)
      .Field("ParamA", &BlitPostEffect::param_a_)
      .Field("ParamB", &BlitPostEffect::param_b_)
      .Field("Width", &BlitPostEffect::width_)
      .Field("Range", &BlitPostEffect::range_);
}

}  // namespace cindral
