#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Scrolls a texture offset of its renderer's own material by two speeds, wrapping above 1 (a
// negative speed runs on below 0, which the texture's wrap covers).
class MaterialTimeAnimator : public engine::Behaviour {
 public:
  void Start() override { Init(); }
  void Update() override;
  // Takes the renderer's material and shows the first step at once.
  void Init();

  // Overridable speeds; the base answers its two fields.
  virtual float SpeedX() const { return speed_x_; }
  virtual float SpeedY() const { return speed_y_; }
  void SetSpeeds(float x, float y) {
    speed_x_ = x;
    speed_y_ = y;
  }

  const engine::Vector2& Offset() const { return offset_; }
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }

  static void RegisterType(engine::TypeBuilder<MaterialTimeAnimator>& t);

 private:
  std::string property_name_ = "_MainTex";
  float speed_x_ = 1.0f;
  float speed_y_ = 1.0f;
  engine::Ref<engine::Material> material_;
  engine::Vector2 offset_;
};

}  // namespace cindral
