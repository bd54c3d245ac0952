#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Drives a float of its renderer's own material along a sine wave of the game clock, for ever.
class MaterialSinePulse : public engine::Behaviour {
 public:
  static constexpr float kMinimumPeriod = 0.01f;

  void Update() override;

  void Configure(std::string property_name, float base_value, float amplitude, float period,
                 float phase = 0.0f);
  // The value at a game time.
  float ValueAt(float time) const;

  static void RegisterType(engine::TypeBuilder<MaterialSinePulse>& t);

 private:
  std::string property_name_;
  int material_index_ = 0;
  float base_value_ = 0.5f;
  float amplitude_ = 0.5f;
  float period_ = 3.0f;
  float phase_ = 0.0f;
};

}  // namespace cindral
