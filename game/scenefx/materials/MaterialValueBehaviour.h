#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/materials/MaterialValue.h"

namespace cindral {

// What the change-detecting material value animators share: the property they write and the
// animatable value, exposed by name for animation curves.
class MaterialValueBehaviour : public engine::Behaviour {
 public:
  float FloatValue() const { return value_.float_value; }
  void SetFloatValue(float value) { value_.float_value = value; }
  engine::Color ColourValue() const { return value_.colour_value; }
  void SetColourValue(const engine::Color& colour) { value_.colour_value = colour; }
  int Kind() const { return value_.kind; }
  void SetKind(int kind) { value_.kind = kind; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }

  static void RegisterType(engine::TypeBuilder<MaterialValueBehaviour>& t);

 protected:
  std::string property_name_;
  MaterialValue value_;
};

}  // namespace cindral
