#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Writes one colour of a material: red, green and blue of its colour, with an alpha of its
// own (animated apart from the colour). It switches itself off at start; while something
// switches it on again it writes every frame.
class MaterialColorSetter : public engine::Behaviour {
 public:
  static constexpr const char* kColorProperty = "_Color";

  void Start() override { Disable(); }
  void Update() override { ApplyColor(); }

  void Disable() { SetEnabled(false); }
  void ApplyColor();

  void SetTargetMaterial(engine::Material* material) { target_material_ = material; }
  void SetColor(const engine::Color& color) { color_ = color; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  static void RegisterType(engine::TypeBuilder<MaterialColorSetter>& t);

 private:
  engine::Ref<engine::Material> target_material_;
  float alpha_ = 0.0f;
  engine::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  bool missing_logged_ = false;
};

}  // namespace cindral
