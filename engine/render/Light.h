#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A scene light. Headless, it keeps what the renderer would read: colour, intensity and the
// layers it lights.
class Light : public Behaviour {
 public:
  const engine::Color& Color() const { return color_; }
  void SetColor(const engine::Color& color) { color_ = color; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  // Layers lit by this light; -1 is every layer.
  int CullingMask() const { return culling_mask_; }
  void SetCullingMask(int mask) { culling_mask_ = mask; }

  static void RegisterType(TypeBuilder<Light>& t);

 private:
  engine::Color color_ = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  float intensity_ = 1.0f;
  int culling_mask_ = -1;
};

}  // namespace engine
