/*
 * Holds the tuning values that area windows share, plus a smaller struct of wave values for the
 * liquid under them. Users read through the getters, and the setters replace values with no range
 * check. EnterCurves alone hands out a mutable reference, so a change made through it reaches each
 * user of the same asset. Both register functions bind names to private or public members for the
 * engine's type registry.
 */
#pragma once

#include <string>

#include "engine/base/FieldInfo.h"
#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "game/scenefx/animation/AnimationCurveHelper.h"

namespace cindral {

class GoopSurface;

// The wave values an area window copies onto the liquid surface under it.
struct GoopSurfaceSettings {
  float first_noise_speed = 0.0001f;
  float first_noise_height = 0.3f;
  float second_noise_speed = 0.00015f;
  float second_noise_height = 0.4f;
  float ripple_speed = 1.5f;
  bool recalculate_normals = true;
  float max_camera_distance = 100.0f;
  int min_shader_level = 0;

  // All eight values, in their order.
  void ApplyTo(GoopSurface& surface) const;

  static void RegisterStruct(engine::StructBuilder<GoopSurfaceSettings>& b) {
    // The quoted names are what the registry knows, so renaming a C++ member leaves them intact
    // while editing a string changes the registered field.
    b.Field("FirstNoiseSpeed", &GoopSurfaceSettings::first_noise_speed)
        .Field("FirstNoiseHeight", &GoopSurfaceSettings::first_noise_height)
        .Field("SecondNoiseSpeed", &GoopSurfaceSettings::second_noise_speed)
        .Field("SecondNoiseHeight", &GoopSurfaceSettings::second_noise_height)
        .Field("RippleSpeed", &GoopSurfaceSettings::ripple_speed)
        .Field("RecalculateNormals", &GoopSurfaceSettings::recalculate_normals)
        .Field("MaxCameraDistance", &GoopSurfaceSettings::max_camera_distance)
        .Field("MinShaderLevel", &GoopSurfaceSettings::min_shader_level);
  }
};

// Shared, read-only settings of one kind of area window (a data asset): the render-texture
// size by device tier, the texture property, the enter item's curves and the liquid's waves.
class MaterialRenderEffectSettings : public engine::Object {
 public:
  static constexpr const char* kAssetName = "DollsHousePortalData";
  static constexpr const char* kDefaultTextureProperty = "_WindowTex";

  float HighRateScale() const { return high_rate_scale_; }
  float LowRateScale() const { return low_rate_scale_; }
  const std::string& TexturePropertyName() const { return texture_property_name_; }
  AnimationCurveHelper& EnterCurves() { return enter_curves_; }
  const GoopSurfaceSettings& Goop() const { return goop_; }

  void SetScales(float high, float low) {
    high_rate_scale_ = high;
    low_rate_scale_ = low;
  }
  void SetTexturePropertyName(std::string name) { texture_property_name_ = std::move(name); }
  // Replaces the whole helper; a helper keeps the phase ends it read first, so editing curves in
  // place after that leaves old end times behind.
  void SetEnterCurves(AnimationCurveHelper curves) { enter_curves_ = std::move(curves); }

  static void RegisterType(engine::TypeBuilder<MaterialRenderEffectSettings>& t) {
    t.Field("HighRateScale", &MaterialRenderEffectSettings::high_rate_scale_)
        .Field("LowRateScale", &MaterialRenderEffectSettings::low_rate_scale_)
        .Field("TexturePropertyName", &MaterialRenderEffectSettings::texture_property_name_)
        .Field("EnterCurves", &MaterialRenderEffectSettings::enter_curves_)
        .Field("Goop", &MaterialRenderEffectSettings::goop_);
  }

 private:
  // Fractions of the screen width: at 1334 pixels 0.5 gives 667 and 0.4 gives 533.6, rounded to
  // 534.
  float high_rate_scale_ = 0.5f;
  float low_rate_scale_ = 0.4f;
  std::string texture_property_name_ = kDefaultTextureProperty;
  AnimationCurveHelper enter_curves_;
  GoopSurfaceSettings goop_;
};

}  // namespace cindral
