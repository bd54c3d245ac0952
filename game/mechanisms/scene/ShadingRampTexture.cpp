/*
 * Fills a texture with lighting results computed pixel by pixel on the processor. OnEnable,
 * Regenerate and GeneratePreview all lead to Generate, which checks the size, reuses or creates
 * the texture, clamps the settings, calls Shade once per pixel and uploads the result. Shade reads
 * the settings as they stand, so the clamping must come before the pixel loop.
 */
#include "game/mechanisms/scene/ShadingRampTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace cindral {

using engine::Color;
using engine::Mathf;

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void ShadingRampTexture::OnEnable() {
  // An existing texture is kept, so enabling again costs nothing, and settings changed in between
  // show only after Regenerate.
  if (ramp_texture_ == nullptr) Generate(texture_width_, texture_height_);
}

void ShadingRampTexture::Regenerate() { Generate(texture_width_, texture_height_); }

// Leaves the configured size alone, so the next Regenerate goes back to texture_width_ x
// texture_height_.
void ShadingRampTexture::GeneratePreview() { Generate(32, 64); }

void ShadingRampTexture::ClampSettings() {
  brightness_ = std::max(brightness_, 0.0f);
  diffuse_strength_ = std::max(diffuse_strength_, 0.0f);
  wrap_amount_ = std::clamp(wrap_amount_, -1.0f, 1.0f);
  metal_factor_ = std::clamp(metal_factor_, 0.0f, 12.0f);
  specular_strength_ = std::max(specular_strength_, 0.0f);
  // The lower bound keeps the exponent n in Shade at 1.28 or more; with n = 0, pow(0, 0) is 1 and
  // even the row v = 0 would get a highlight.
  glossiness_ = std::clamp(glossiness_, 0.01f, 1.0f);
  translucency_amount_ = Clamp01(translucency_amount_);
}

Color ShadingRampTexture::Shade(float u, float v) const {
  const float intensity = brightness_;
  const float diffuse_strength = diffuse_strength_;
  const float metal = metal_factor_;
  const float wrap = wrap_amount_;
  // With metal 0 the power is 1 even at v = 0, so l is simply u; with metal 2 and v = 0.5, l is u
  // / 4.
  float l = u * std::pow(v, metal);
  float d = (0.25f * metal + 1.0f) * std::max(0.0f, diffuse_strength - (1.0f - v) * metal);
  float shade = 2.0f * l - 1.0f;
  // c1 blends mid to lit and c2 shadow to mid. With wrap 0 and metal 0, u = 0.75 gives shade 0.5,
  // so c1 = 0.5 and c2 = 1: halfway between mid and lit.
  float c1 = Clamp01(Mathf::InverseLerp(-wrap, 1.0f, shade));
  // The -0.99 keeps the two ends apart when wrap is 1, where -wrap would equal the lower end.
  float c2 = Clamp01(Mathf::InverseLerp(-1.0f, std::max(-0.99f, -wrap), shade));
  Color base = Color::Lerp(shadow_color_, Color::Lerp(mid_color_, lit_color_, c1), c2);
  Color diffuse = d * base + shadow_color_ * (1.0f - d) * Clamp01(diffuse_strength);
  float n = glossiness_ * 128.0f;
  // The default glossiness 0.078125 gives n = 10. The factors after the power depend on n alone,
  // so they scale the highlight without changing its shape along v.
  float specular = std::pow(v, n) * specular_strength_ * (n + 2.0f) * (n + 4.0f) /
                   ((std::pow(2.0f, -n / 2.0f) + n) * 25.132742f);
  // Strongest at l = 0 and v = 0, where t is half the amount, and gone once l reaches 1.
  float t = translucency_amount_ * 0.5f * Clamp01(1.0f - (l + 0.1f) * v) * Clamp01(1.0f - l);
  // Brightness reaches the diffuse part twice but the tint and the highlight once: at 0.5 they are
  // scaled by 0.25 and 0.5.
  return (diffuse * intensity + translucency_color_ * t + Color(0.0f, 0.0f, 0.0f, specular)) *
         intensity;
}

void ShadingRampTexture::Generate(int width, int height) {
  if (width <= 0 || height <= 0) {
    engine::Log::Error(engine::Str(GetGameObject()->Path(), ": a shading ramp of ", width, " x ",
                                   height, " cannot be built; the texture stays as it is"),
                       this);
    return;
  }
  std::unique_ptr<engine::Texture2D> texture;
  if (ramp_texture_ != nullptr && ramp_texture_->Width() == width &&
      ramp_texture_->Height() == height) {
    // Refilling the same object keeps pointers handed out by RampTexture valid; a change of size
    // ends them.
    texture = std::move(ramp_texture_);
  } else {
    texture = std::make_unique<engine::Texture2D>(width, height, engine::TextureFormat::kRGBA32,
                                                  /*mip_chain=*/false);
    texture->SetName(GetGameObject()->Name() + "Ramp");
  }
  ClampSettings();
  std::vector<Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Dividing by the height means v stops short of 1: the top row of 128 has v = 127 / 128.
    float v = static_cast<float>(y) / static_cast<float>(height);
    for (int x = 0; x < width; ++x) {
      float u = static_cast<float>(x) / static_cast<float>(width);
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          Shade(u, v);
    }
  }
  texture->SetPixels(pixels);
  texture->Apply(false);
  // Clamping keeps a look-up at the edge from blending with the opposite side.
  texture->SetWrapMode(engine::TextureWrapMode::kClamp);
  // An earlier texture of another size goes at once.
  ramp_texture_ = std::move(texture);
}

void ShadingRampTexture::RegisterType(engine::TypeBuilder<ShadingRampTexture>& t) {
  using T = ShadingRampTexture;
  t.Base<engine::Behaviour>()
      .Field("Brightness", &T::brightness_)
      .Field("DiffuseStrength", &T::diffuse_strength_)
      .Field("LitColor", &T::lit_color_)
      .Field("MidColor", &T::mid_color_)
      .Field("ShadowColor", &T::shadow_color_)
      .Field("WrapAmount", &T::wrap_amount_)
      .Field("MetalFactor", &T::metal_factor_)
      .Field("SpecularStrength", &T::specular_strength_)
      .Field("Glossiness", &T::glossiness_)
      .Field("TranslucencyAmount", &T::translucency_amount_)
      .Field("TranslucencyColor", &T::translucency_color_)
      .Field("TextureWidth", &T::texture_width_)
      .Field("TextureHeight", &T::texture_height_)
      .Message("Regenerate", &T::Regenerate)
      .Message("GeneratePreview", &T::GeneratePreview);
}

}  // namespace cindral
