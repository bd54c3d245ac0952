#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A material that looks like a faulty display: a low value with short high pulses at random
// intervals, a two-value glitch jitter on its own random intervals, and noise refreshed every
// frame. Forcing it on holds a steady fully-on look.
class MaterialFlicker : public engine::Behaviour {
 public:
  static constexpr const char* kBaseProperty = "_Base";
  static constexpr const char* kFlickerProperty = "_Flicker";
  static constexpr const char* kGlitchXProperty = "_GlitchX";
  static constexpr const char* kGlitchYProperty = "_GlitchY";
  static constexpr const char* kNoiseAmountProperty = "_NoiseAmount";
  static constexpr const char* kNoiseScaleProperty = "_NoiseScale";
  static constexpr const char* kNoiseSpeedProperty = "_NoiseSpeed";

  void Start() override;
  void Update() override;

  void SetBaseValue(float value);
  float BaseValue() const { return base_value_; }
  float LowValue() const { return low_value_; }
  void SetLowValue(float value) { low_value_ = value; }
  void SetHigh() { current_value_ = high_value_; }
  void SetLow() { current_value_ = low_value_; }
  void ForceOn() { forced_on_ = true; }
  void Release() { forced_on_ = false; }
  bool ForcedOn() const { return forced_on_; }
  float CurrentValue() const { return current_value_; }

  static void RegisterType(engine::TypeBuilder<MaterialFlicker>& t);

 private:
  // Runs a pulse timer down; true on the frame it runs out, and when the pulse of the given
  // length is over the timer draws its next interval.
  static bool RunTimer(float& timer, float length, float interval_min, float interval_max,
                       bool& ended);

  float low_value_ = 0.1f;
  float high_value_ = 0.8f;
  float flicker_interval_min_ = 1.0f;
  float flicker_interval_max_ = 1.0f;
  float flicker_length_ = 0.05f;
  float glitch_interval_min_ = 1.0f;
  float glitch_interval_max_ = 1.0f;
  float glitch_length_ = 0.1f;
  float base_value_ = 0.5f;
  float noise_amount_ = 0.2f;
  float noise_scale_ = 0.1f;
  float noise_speed_ = 0.1f;

  engine::Ref<engine::Material> material_;
  float flicker_timer_ = 0.0f;
  float glitch_timer_ = 0.0f;
  bool forced_on_ = false;
  float current_value_ = 0.1f;
};

}  // namespace cindral
