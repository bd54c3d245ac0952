#pragma once

#include <memory>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Computes a lighting look-up texture on the processor: pixel (x, y) holds the shaded colour
// for the lighting terms u = x / width and v = y / height (lit, mid and shadow colours, wrapped
// diffuse, a translucency tint, and the specular highlight in alpha). Built when first enabled
// and on request; replaced only when its size changes.
class ShadingRampTexture : public engine::Behaviour {
 public:
  void OnEnable() override;

  void Regenerate();
  void GeneratePreview();
  void Generate(int width, int height);
  // The colour for one pair of terms, from the settings clamped as Generate clamps them.
  engine::Color Shade(float u, float v) const;

  engine::Texture2D* RampTexture() const { return ramp_texture_.get(); }

  void SetBrightness(float v) { brightness_ = v; }
  void SetDiffuseStrength(float v) { diffuse_strength_ = v; }
  void SetColors(const engine::Color& lit, const engine::Color& mid, const engine::Color& shadow) {
    lit_color_ = lit;
    mid_color_ = mid;
    shadow_color_ = shadow;
  }
  void SetWrapAmount(float v) { wrap_amount_ = v; }
  void SetMetalFactor(float v) { metal_factor_ = v; }
  void SetSpecularStrength(float v) { specular_strength_ = v; }
  void SetGlossiness(float v) { glossiness_ = v; }
  float Glossiness() const { return glossiness_; }
  void SetTranslucency(float amount, const engine::Color& colour) {
    translucency_amount_ = amount;
    translucency_color_ = colour;
  }
  void SetTextureSize(int width, int height) {
    texture_width_ = width;
    texture_height_ = height;
  }
  const engine::Color& ShadowColor() const { return shadow_color_; }

  static void RegisterType(engine::TypeBuilder<ShadingRampTexture>& t);

 private:
  void ClampSettings();

  float brightness_ = 1.0f;
  float diffuse_strength_ = 1.0f;
  engine::Color lit_color_{188.0f / 255.0f, 158.0f / 255.0f, 118.0f / 255.0f, 0.0f};
  engine::Color mid_color_{86.0f / 255.0f, 91.0f / 255.0f, 108.0f / 255.0f, 0.0f};
  engine::Color shadow_color_{44.0f / 255.0f, 54.0f / 255.0f, 57.0f / 255.0f, 0.0f};
  float wrap_amount_ = 0.0f;
  float metal_factor_ = 0.0f;
  float specular_strength_ = 1.0f;
  float glossiness_ = 0.078125f;
  float translucency_amount_ = 0.0f;
  engine::Color translucency_color_{1.0f, 82.0f / 255.0f, 82.0f / 255.0f, 0.0f};
  int texture_width_ = 128;
  int texture_height_ = 128;

  std::unique_ptr<engine::Texture2D> ramp_texture_;
};

}  // namespace cindral
