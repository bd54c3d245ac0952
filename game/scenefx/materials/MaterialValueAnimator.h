#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/materials/MaterialValue.h"

namespace cindral {

class MaterialInstanceSlot;

// Carries one animatable value, a float or a colour, and pushes it into a property of its
// renderer's own material copy (or of a MaterialSource's shared copy) whenever it changes. The
// value is written from outside (an animation, a puzzle); this only transfers it.
class MaterialValueAnimator : public engine::Behaviour {
 public:
  static constexpr int kFloat = MaterialValue::kFloat;
  static constexpr int kColour = MaterialValue::kColour;

  void Start() override;
  void Update() override;

  // The material read from: the source's, else the renderer's shared one at MaterialIndex.
  virtual engine::Material* GetSharedMaterial();
  // The material written to: the source's copy, else the renderer's own copy at MaterialIndex.
  virtual engine::Material* GetMaterial();

  float FloatValue() const { return value_.float_value; }
  void SetFloatValue(float value) { value_.float_value = value; }
  const engine::Color& ColourValue() const { return value_.colour_value; }
  void SetColourValue(const engine::Color& colour) { value_.colour_value = colour; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }
  int Kind() const { return value_.kind; }
  void SetKind(int kind) { value_.kind = kind; }
  void SetMaterialIndex(int index) { material_index_ = index; }
  void SetInitialValue(bool set, float initial_float, const engine::Color& initial_colour) {
    set_initial_value_ = set;
    initial_float_ = initial_float;
    initial_colour_ = initial_colour;
  }
  void SetOnlyAlpha(bool only_alpha) { only_alpha_ = only_alpha; }
  void SetMaterialSource(MaterialInstanceSlot* source);
  engine::Renderer* TargetRenderer();

  static void RegisterType(engine::TypeBuilder<MaterialValueAnimator>& t);

 protected:
  MaterialInstanceSlot* Source() { return material_source_.Get(); }

 private:
  // Writes the value (or, for alpha only, the colour given) and records it as written.
  void Write(const MaterialValue& value);
  // Logged once: the animator has nothing to write to.
  void ReportMissing();

  std::string description_;
  std::string property_name_;
  int material_index_ = 0;
  MaterialValue value_;
  bool set_initial_value_ = false;
  float initial_float_ = 0.0f;
  engine::Color initial_colour_{0.0f, 0.0f, 0.0f, 1.0f};
  bool only_alpha_ = false;
  engine::Ref<MaterialInstanceSlot> material_source_;

  engine::Ref<engine::Renderer> renderer_;
  int property_id_ = -1;
  bool missing_logged_ = false;
};

// Identical animators of their own types, so one object can carry several side by side, each
// bound on its own by animation curves.
template <int N>
class NumberedMaterialValueAnimator final : public MaterialValueAnimator {
 public:
  static void RegisterType(engine::TypeBuilder<NumberedMaterialValueAnimator>& t) {
    t.template Base<MaterialValueAnimator>();
  }
};
// MaterialValueAnimator again as a type of its own per number, so one object can carry several.
using MaterialValueAnimator2 = NumberedMaterialValueAnimator<2>;
using MaterialValueAnimator3 = NumberedMaterialValueAnimator<3>;
using MaterialValueAnimator4 = NumberedMaterialValueAnimator<4>;
using MaterialValueAnimator5 = NumberedMaterialValueAnimator<5>;
using MaterialValueAnimator6 = NumberedMaterialValueAnimator<6>;
using MaterialValueAnimator7 = NumberedMaterialValueAnimator<7>;
using MaterialValueAnimator8 = NumberedMaterialValueAnimator<8>;

}  // namespace cindral
