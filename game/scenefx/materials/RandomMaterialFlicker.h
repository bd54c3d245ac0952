#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Flickers a float of its renderer's material: while switched on it jumps to a random value
// between MinValue and MaxValue at random intervals; switched off it writes OffValue and rests.
class RandomMaterialFlicker : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultProperty = "_Flicker";

  void Start() override;
  void Update() override;

  void StartFlicker();
  // The same flag as StartFlicker, with the next change at once.
  void StartFlickerAgain();
  void StopFlicker();
  bool IsFlickering() const { return active_; }
  float CurrentValue() const { return current_value_; }

  void SetRange(float min_value, float max_value) {
    min_value_ = min_value;
    max_value_ = max_value;
  }
  void SetIntervals(float min_interval, float max_interval) {
    min_interval_ = min_interval;
    max_interval_ = max_interval;
  }
  const std::string& PropertyName() const { return property_; }

  static void RegisterType(engine::TypeBuilder<RandomMaterialFlicker>& t);

 private:
  void Write(float value);

  std::string property_ = kDefaultProperty;
  float min_value_ = 0.0f;
  float max_value_ = 1.0f;
  float off_value_ = 0.0f;
  float min_interval_ = 0.03f;
  float max_interval_ = 0.2f;
  bool active_ = false;

  engine::Ref<engine::Material> material_;
  float timer_ = 0.0f;
  float current_value_ = 0.0f;
};

}  // namespace cindral
