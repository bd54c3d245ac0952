#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Carries one animatable value, a float or a colour, and pushes it into a property of its
// renderer's own material copy whenever it changes. The value is written from outside (an
// animation, a puzzle); this only transfers it.
class MaterialValueAnimator : public engine::Behaviour {
 public:
  static constexpr int kFloat = 0;
  static constexpr int kColour = 1;

  void Start() override;
  void Update() override;

  float FloatValue() const { return float_value_; }
  void SetFloatValue(float value) { float_value_ = value; }
  const engine::Color& ColourValue() const { return colour_value_; }
  void SetColourValue(const engine::Color& colour) { colour_value_ = colour; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }
  void SetKind(int kind) { kind_ = kind; }
  void SetMaterialIndex(int index) { material_index_ = index; }
  engine::Renderer* TargetRenderer();

  static void RegisterType(engine::TypeBuilder<MaterialValueAnimator>& t);

 private:
  // The renderer's own copy at MaterialIndex; null (logged once) without one.
  engine::Material* TargetMaterial();
  void Write();

  std::string property_name_;
  int material_index_ = 0;
  int kind_ = kFloat;
  float float_value_ = 0.0f;
  engine::Color colour_value_{0.0f, 0.0f, 0.0f, 0.0f};

  engine::Ref<engine::Renderer> renderer_;
  bool written_ = false;
  float last_float_ = 0.0f;
  engine::Color last_colour_{0.0f, 0.0f, 0.0f, 0.0f};
  bool missing_logged_ = false;
};

}  // namespace cindral
