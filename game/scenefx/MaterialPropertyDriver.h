#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/MaterialValue.h"

namespace cindral {

// One animated value written to every own material copy of its renderer when it changes; it
// starts from the first copy's value.
class MaterialPropertyDriver : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  float FloatValue() const { return value_.float_value; }
  void SetFloatValue(float value) { value_.float_value = value; }
  engine::Color ColourValue() const { return value_.colour_value; }
  void SetColourValue(const engine::Color& colour) { value_.colour_value = colour; }
  int Kind() const { return value_.kind; }
  void SetKind(int kind) { value_.kind = kind; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }

  static void RegisterType(engine::TypeBuilder<MaterialPropertyDriver>& t);

 private:
  std::string property_name_;
  MaterialValue value_;
  int property_id_ = -1;
};

}  // namespace cindral
