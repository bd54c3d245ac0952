#include "game/rendering/ColourCorrectionLut.h"

#include "engine/base/Log.h"
#include "engine/io/SystemInfo.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Time.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

using engine::Graphics;

ColourCorrectionLut::ColourCorrectionLut() = default;
ColourCorrectionLut::~ColourCorrectionLut() = default;

void ColourCorrectionLut::SetLut(engine::Texture3D* lut) {
  lut_a_ = lut;
  lut_b_.Reset();
  blend_ = 0.0f;
  blend_speed_ = 0.0f;
}

void ColourCorrectionLut::BlendTo(engine::Texture3D* lut, float speed) {
  lut_b_ = lut;
  blend_speed_ = speed;
}

void ColourCorrectionLut::Update() {
  blend_ = engine::Mathf::Clamp01(blend_ + blend_speed_ * engine::Time::DeltaTime());
  if (blend_ == 1.0f) {
    lut_a_ = lut_b_;
    lut_b_.Reset();
    blend_ = 0.0f;
    blend_speed_ = 0.0f;
  }
}

void ColourCorrectionLut::OnDisable() { material_.reset(); }

void ColourCorrectionLut::SetScaleAndOffset(engine::Texture3D* table) {
  float n = static_cast<float>(table->Width());
  material_->SetFloat(kScaleProperty, (n - 1.0f) / n);
  material_->SetFloat(kOffsetProperty, 1.0f / (2.0f * n));
}

void ColourCorrectionLut::OneTable(engine::RenderTexture* source,
                                   engine::RenderTexture* destination, engine::Texture3D* table) {
  table->SetWrapMode(engine::TextureWrapMode::kClamp);
  SetScaleAndOffset(table);
  material_->SetTexture(kLutProperty, table);
  bool linear = engine::QualitySettings::ActiveColorSpace() == engine::ColorSpace::kLinear;
  Graphics::Blit(source, destination, material_.get(), linear ? 1 : 0);
}

void ColourCorrectionLut::OnRenderImage(engine::RenderTexture* source,
                                        engine::RenderTexture* destination) {
  if (!material_) {
    material_ = EffectMaterial::FromShader(shader_, kShaderName);
    if (!material_) engine::Log::Error("ColourCorrectionLut: no lookup shader", this);
  }
  if (!engine::SystemInfo::Supports3DTextures() || !material_) {
    engine::Log::Error(
        "ColourCorrectionLut needs 3D textures and its shader; the image passes unchanged", this);
    Graphics::Blit(source, destination);
    SetEnabled(false);
    return;
  }
  engine::Texture3D* a = lut_a_.Get();
  engine::Texture3D* b = lut_b_.Get();
  if (a != nullptr && b != nullptr) {
    if (blend_ < 0.01f) {
      OneTable(source, destination, a);
    } else if (blend_ > 0.99f) {
      OneTable(source, destination, b);
    } else {
      a->SetWrapMode(engine::TextureWrapMode::kClamp);
      SetScaleAndOffset(a);
      material_->SetTexture(kLutProperty, a);
      material_->SetTexture(kSecondLutProperty, b);
      material_->SetFloat(kBlendProperty, blend_);
      bool linear = engine::QualitySettings::ActiveColorSpace() == engine::ColorSpace::kLinear;
      Graphics::Blit(source, destination, material_.get(), linear ? 3 : 2);
    }
  } else if (a != nullptr || b != nullptr) {
    OneTable(source, destination, a != nullptr ? a : b);
  } else {
    Graphics::Blit(source, destination);
  }
}

void ColourCorrectionLut::RegisterType(engine::TypeBuilder<ColourCorrectionLut>& t) {
  t.Base<engine::Behaviour>()
      .Field("LutA", &ColourCorrectionLut::lut_a_)
      .Field("LutB", &ColourCorrectionLut::lut_b_)
      .Field("Blend", &ColourCorrectionLut::blend_)
      .Field("Shader", &ColourCorrectionLut::shader_)
      .Field("BlendSpeed", &ColourCorrectionLut::blend_speed_);
}

}  // namespace cindral
