#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class LightType { kSpot = 0, kDirectional = 1, kPoint = 2 };
// Per-pixel or per-vertex lighting; values as the game stores them.
enum class LightRenderMode { kAuto = 0, kForcePixel = 1, kForceVertex = 2 };

// A scene light. Headless, it keeps what the renderer would read: kind, colour, intensity,
// range, render mode and the layers it lights.
class Light : public Behaviour {
 public:
  const engine::Color& Color() const { return color_; }
  void SetColor(const engine::Color& color) { color_ = color; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  // Layers lit by this light; -1 is every layer.
  int CullingMask() const { return culling_mask_; }
  void SetCullingMask(int mask) { culling_mask_ = mask; }

  LightType Type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  // World units a point or spot light reaches; negative and non-finite values are refused.
  float Range() const { return range_; }
  void SetRange(float range);
  float SpotAngle() const { return spot_angle_; }
  void SetSpotAngle(float degrees) { spot_angle_ = degrees; }
  LightRenderMode RenderMode() const { return render_mode_; }
  // Values outside the enum are refused with an error.
  void SetRenderMode(LightRenderMode mode);

  static void RegisterType(TypeBuilder<Light>& t);

 private:
  engine::Color color_ = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  float intensity_ = 1.0f;
  int culling_mask_ = -1;
  LightType type_ = LightType::kPoint;
  float range_ = 10.0f;
  float spot_angle_ = 30.0f;
  LightRenderMode render_mode_ = LightRenderMode::kAuto;
};

}  // namespace engine
