#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Light;
}

namespace cindral {

// The colour and intensity of one light in a preset.
struct LightValue {
  engine::Color colour;
  float intensity = 0.0f;

  static void RegisterStruct(engine::StructBuilder<LightValue>& b) {
    b.Field("colour", &LightValue::colour).Field("intensity", &LightValue::intensity);
  }
};

// One value per light of the blender, in the same order.
struct LightPreset {
  std::vector<LightValue> values;

  static void RegisterStruct(engine::StructBuilder<LightPreset>& b) {
    b.Field("values", &LightPreset::values);
  }
};

struct LightPresetState : SavedState {
  int preset_index = -1;

  static void RegisterFields(SavedStateBuilder<LightPresetState>& b) {
    b.Base<SavedState>().Field("presetIndex", &LightPresetState::preset_index);
  }
};

// Moves a fixed set of lights to one of several presets at a constant rate per second (for
// colour and intensity alike) and keeps the chosen preset across saves: after a load the lights
// jump straight to it. The lights' authored values, captured at start, are a preset it can
// return to. Enabled only while it blends; the blend ends in the frame the first light arrives.
class LightPresetBlender : public SaveableBehaviour {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kBlending = 1;

  void Start() override;
  void Update() override;

  // An index outside the presets changes nothing (logged).
  void BlendToPreset(int index);
  // The preset index stays as it was.
  void BlendTo(const LightPreset& preset);
  void ReturnToInitial();

  int PresetIndex() const { return preset_index_; }
  int State() const { return state_; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  std::vector<engine::Ref<engine::Light>>& Lights() { return lights_; }
  std::vector<LightPreset>& Presets() { return presets_; }
  const LightPreset& InitialPreset() const { return initial_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<LightPresetBlender>& t);

 private:
  void CaptureInitial();
  LightPreset CaptureLights() const;
  void StartBlend(const LightPreset& preset);
  // Calls f(light, value) for each light up to the first without a value; false when it
  // stopped short (logged once per blend).
  template <class F>
  bool ForEachLight(F&& f);

  std::vector<engine::Ref<engine::Light>> lights_;
  std::vector<LightPreset> presets_;
  float speed_ = 1.0f;
  LightPreset initial_;
  int state_ = kIdle;
  LightPreset target_;
  int preset_index_ = -1;
  bool reported_short_ = false;
};

}  // namespace cindral
