#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// Makes lights and glowing materials flicker together: one value, the base plus noise times
// the amplitude, scales the lights' intensity (and range) and the materials' colours and
// floats. Every frame is computed from the values captured once, so the effect never drifts.
class LightFlicker : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Captures the authored values and applies the first frame.
  void Init();
  // Collects the objects' materials again and re-applies, without capturing anew.
  void RefreshMaterials();

  float FlickerValue() const { return flicker_value_; }
  bool Initialized() const { return initialized_; }

  void SetRendererObjects(std::vector<engine::Ref<engine::GameObject>> objects) {
    renderer_objects_ = std::move(objects);
  }
  void SetColorProperties(std::vector<std::string> names) { color_properties_ = std::move(names); }
  void SetFloatProperties(std::vector<std::string> names) { float_properties_ = std::move(names); }
  void SetLights(std::vector<engine::Ref<engine::Light>> lights) { lights_ = std::move(lights); }
  void SetBaseValue(float value) { base_value_ = value; }
  void SetAmplitude(float amplitude) { amplitude_ = amplitude; }
  void SetNoiseSpeed(float speed) { noise_speed_ = speed; }
  void SetColorStrength(float strength) { color_strength_ = strength; }
  void SetFloatOffset(float offset) { float_offset_ = offset; }
  void SetFloatStrength(float strength) { float_strength_ = strength; }
  void SetInvertFloats(bool invert) { invert_floats_ = invert; }
  void SetAffectIntensity(bool affect) { affect_intensity_ = affect; }
  void SetAffectRange(bool affect) { affect_range_ = affect; }
  void SetTickInFirstCallback(bool first) { tick_in_first_callback_ = first; }
  void SetInitOnStart(bool init) { init_on_start_ = init; }

  static void RegisterType(engine::TypeBuilder<LightFlicker>& t);

 private:
  // What a light was authored with; a light missing at capture is left alone for good, so no
  // light is ever paired with another's values.
  struct CapturedLight {
    bool present = false;
    float intensity = 0.0f;
    float range = 0.0f;
  };

  void Tick();
  void CollectMaterials();
  void Advance();
  void ApplyToMaterials();
  void ApplyToLights();

  std::vector<engine::Ref<engine::GameObject>> renderer_objects_;
  std::vector<std::string> color_properties_;
  std::vector<std::string> float_properties_;
  float base_value_ = 1.0f;
  float amplitude_ = 0.0f;
  float noise_speed_ = 0.0f;
  float color_strength_ = 1.0f;
  float float_offset_ = 0.0f;
  float float_strength_ = 1.0f;
  bool invert_floats_ = false;
  bool tick_in_first_callback_ = true;
  std::vector<engine::Ref<engine::Light>> lights_;
  bool affect_intensity_ = true;
  bool affect_range_ = false;
  bool init_on_start_ = true;

  std::vector<engine::Ref<engine::Material>> materials_;
  std::vector<int> color_ids_;
  std::vector<int> float_ids_;
  // Per material, per property, in the order of the lists.
  std::vector<engine::Color> base_colors_;
  std::vector<float> base_floats_;
  std::vector<CapturedLight> captured_lights_;
  float noise_time_ = 0.0f;
  float flicker_value_ = 1.0f;
  float last_base_value_ = 0.0f;
  bool initialized_ = false;
};

}  // namespace cindral
