#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {

// The spark wheel's record: the rotatable's, and whether a level graph has armed it.
struct FlintMultiSparkState : PuzzleItemRotatableState {
  bool armed = false;

  static void RegisterFields(SavedStateBuilder<FlintMultiSparkState>& b);
};

// A flint wheel, spun freely, that strikes sparks and can be charged. Once armed by a level
// graph, spinning fast emits sparks at a rate that grows with the speed (optionally only while a
// watched transform turns with the wheel inside an angle window), and spinning the negative way
// with a finger on it charges the wheel; a full charge solves it and a light fades in.
// Armed is saved; a solved wheel loads lit.
class PuzzleItemFlintMultiSpark : public PuzzleItemFreeRotate {
 public:
  void Awake() override;
  void Update() override;
  // Awake while the solved light is still fading in.
  bool CanStop() const override;

  // From the level graph.
  void Arm() { armed_ = true; }
  bool Armed() const { return armed_; }
  float Charge() const { return charge_; }
  float LightProgress() const { return light_progress_; }
  float FullLightRange() const { return full_light_range_; }

  void SetChargeEnabled(bool enabled) { charge_enabled_ = enabled; }
  void SetChargeRate(float rate) { charge_rate_ = rate; }
  void SetDischargeRate(float rate) { discharge_rate_ = rate; }
  void SetChargeSpeeds(float min, float max) {
    min_charge_speed_ = min;
    max_charge_speed_ = max;
  }
  void SetMinSparkSpeed(float speed) { min_spark_speed_ = speed; }
  void SetSparkEffects(engine::ParticleSystem* negative, engine::ParticleSystem* positive) {
    spark_effect_ = negative;
    spark_effect_positive_ = positive;
  }
  void SetEmissionRates(float min, float max) {
    min_emission_rate_ = min;
    max_emission_rate_ = max;
  }
  // Takes the light's range as its full range and puts it out until the wheel is solved.
  void SetSolvedLight(engine::Light* light);
  void SetLightFadeRate(float rate) { light_fade_rate_ = rate; }
  void SetSparkSound(const AudioEventReference& sound) { spark_sound_ = sound; }
  void SetSparkVolumes(float min, float max) {
    min_spark_volume_ = min;
    max_spark_volume_ = max;
  }
  void SetWindow(bool use, engine::Transform* watched, int axis, float centre, float half_width);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemFlintMultiSpark>& t);

 private:
  void UpdateCharge(float v);
  void UpdateSparks(float v);
  // Whether the watched transform turns with the wheel (sign of v) inside the window.
  bool InWindow(float v);
  // The watched local Euler angle; false (logged once) without a transform or a valid axis.
  bool WindowAngle(float& angle);
  void TakeLightRange();

  bool charge_enabled_ = true;
  float charge_rate_ = 0.2f;
  float discharge_rate_ = 0.2f;
  float max_charge_speed_ = 720.0f;
  float min_charge_speed_ = 360.0f;
  float min_spark_speed_ = 360.0f;
  engine::Ref<engine::ParticleSystem> spark_effect_;
  engine::Ref<engine::ParticleSystem> spark_effect_positive_;
  float min_emission_rate_ = 1.0f;
  float max_emission_rate_ = 10.0f;
  engine::Ref<engine::Light> solved_light_;
  float light_fade_rate_ = 1.0f;
  AudioEventReference spark_sound_;
  float min_spark_volume_ = 0.4f;
  float max_spark_volume_ = 1.0f;
  bool use_window_ = false;
  engine::Ref<engine::Transform> window_transform_;
  int window_axis_ = 0;
  float previous_window_angle_ = 0.0f;
  float window_centre_ = 0.0f;
  float window_half_width_ = 20.0f;

  float full_light_range_ = 0.0f;
  bool light_range_taken_ = false;
  float light_progress_ = 0.0f;
  float charge_ = 0.0f;
  bool armed_ = false;
  bool window_logged_ = false;
  bool charge_speeds_logged_ = false;
};

}  // namespace cindral
