#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Scrolls a texture offset of its renderer's material by two speeds, wrapping above 1. Renderers
// carry no materials yet: the offset is kept here for the material that the scene-effects
// issue attaches.
class MaterialTimeAnimator : public engine::Behaviour {
 public:
  void Update() override;

  // Overridable speeds; the base answers its two fields.
  virtual float SpeedX() const { return speed_x_; }
  virtual float SpeedY() const { return speed_y_; }
  void SetSpeeds(float x, float y) {
    speed_x_ = x;
    speed_y_ = y;
  }

  const engine::Vector2& Offset() const { return offset_; }
  const std::string& PropertyName() const { return property_name_; }

  static void RegisterType(engine::TypeBuilder<MaterialTimeAnimator>& t);

 private:
  std::string property_name_ = "_MainTex";
  float speed_x_ = 1.0f;
  float speed_y_ = 1.0f;
  engine::Vector2 offset_;
};

}  // namespace cindral
