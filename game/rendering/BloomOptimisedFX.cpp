/*
 * Chains blits through pooled temporaries with a single material: pass 1 fills a reduced texture,
 * a pair of passes blurs it once per iteration, and pass 0 combines it with the source. Start()
 * and each Render() go through CheckResources(), which is why OnDisable() can drop the material.
 * At most two temporaries are held at a time.
 */
#include "game/rendering/BloomOptimisedFX.h"

#include "engine/base/Log.h"
#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

using engine::Graphics;
using engine::RenderTexture;

BloomOptimisedFX::BloomOptimisedFX() = default;
BloomOptimisedFX::~BloomOptimisedFX() = default;

void BloomOptimisedFX::Start() { CheckResources(); }

void BloomOptimisedFX::OnDisable() {
  PostFXEffect::OnDisable();
  material_.reset();
}

// A material already made is kept, so a shader set later takes effect only after OnDisable() has
// dropped the old material.
bool BloomOptimisedFX::CheckResources() {
  if (!material_) material_ = EffectMaterial::FromShader(shader_, kShaderName);
  return material_ != nullptr;
}

void BloomOptimisedFX::Render(RenderTexture* source, RenderTexture* destination, bool&) {
  if (source == nullptr) {
    engine::Log::Error("BloomOptimisedFX: no source image", this);
    return;
  }
  // The error is logged once per object, but the plain copy is made every time so the image still
  // arrives.
  if (!CheckResources()) {
    if (!resources_reported_)
      engine::Log::Error("BloomOptimisedFX: no bloom shader; the image passes unchanged", this);
    resources_reported_ = true;
    Graphics::Blit(source, destination);
    return;
  }
  static const int kParameter = engine::Shader::PropertyToID("_Parameter");
  static const int kBloom = engine::Shader::PropertyToID("_Bloom");
  engine::Material* material = material_.get();
  const bool high = high_resolution_ != 0;
  // A blur size of 1 becomes 0.5 at quarter size and stays 1 at half size.
  const float width_mod = high ? 1.0f : 0.5f;
  const int divider = high ? 2 : 4;
  material->SetVector(kParameter,
                      engine::Vector4(blur_size_ * width_mod, 0.0f, threshold_, intensity_));
  // Not restored afterwards: the source stays bilinear for whoever samples it next.
  source->SetFilterMode(engine::FilterMode::kBilinear);
  const int width = source->Width() / divider;
  const int height = source->Height() / divider;
  auto temporary = [&] {
    RenderTexture* t = RenderTexture::GetTemporary(width, height, 0, source->Format());
    t->SetFilterMode(engine::FilterMode::kBilinear);
    return t;
  };
  RenderTexture* bloom = temporary();
  Graphics::Blit(source, bloom, material, 1);
  const int first_pass = blur_type_ == 0 ? 2 : 4;
  // The offset grows by one per round: with the default settings 0.5, then 1.5, then 2.5.
  // Threshold and intensity are sent again because the vector is replaced whole. With no
  // iterations the unblurred texture is composited.
  for (int i = 0; i < blur_iterations_; ++i) {
    material->SetVector(kParameter, engine::Vector4(blur_size_ * width_mod + static_cast<float>(i),
                                                    0.0f, threshold_, intensity_));
    RenderTexture* middle = temporary();
    Graphics::Blit(bloom, middle, material, first_pass);
    // Its content now lives on in middle, so it can go back to the pool before the next request.
    RenderTexture::ReleaseTemporary(bloom);
    bloom = temporary();
    Graphics::Blit(middle, bloom, material, first_pass + 1);
    RenderTexture::ReleaseTemporary(middle);
  }
  material->SetTexture(kBloom, bloom);
  Graphics::Blit(source, destination, material, 0);
  // Released only now, since pass 0 reads it through _Bloom.
  RenderTexture::ReleaseTemporary(bloom);
}

void BloomOptimisedFX::RegisterType(engine::TypeBuilder<BloomOptimisedFX>& t) {
  t.Base<PostFXEffect>()
      .Field("Threshold", &BloomOptimisedFX::threshold_)
      .Field("Intensity", &BloomOptimisedFX::intensity_)
      .Field("BlurSize", &BloomOptimisedFX::blur_size_)
      .Field("HighResolution", &BloomOptimisedFX::high_resolution_)
      .Field("BlurIterations", &BloomOptimisedFX::blur_iterations_)
      .Field("BlurType", &BloomOptimisedFX::blur_type_)
      .Field("Shader", &BloomOptimisedFX::shader_);
}

}  // namespace cindral
