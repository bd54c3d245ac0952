#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/puzzles/lightpanels/LightPanelRig.h"

namespace cindral {

// The saved record of a light panel: the puzzle item's fields and the power it was left at.
struct PuzzleItemLightPanelState : PuzzleItemState {
  float power = 0.0f;

  static void RegisterFields(SavedStateBuilder<PuzzleItemLightPanelState>& b) {
    b.Base<PuzzleItemState>().Field("power", &PuzzleItemLightPanelState::power);
  }
};

// A tuning panel: a target wave drawn once into a texture and a live wave driven by two values
// that the variant's controls set. The nearer both are to their targets, the steadier the
// lights, the higher the tone and the further the rig turns; within tolerance (and with the
// variant's own condition) it solves and powers down shortly after. The base alone never
// solves.
class PuzzleItemLightPanel : public PuzzleItem {
 public:
  static constexpr const char* kPowerDown = "PowerDown";
  static constexpr const char* kTargetWaveProperty = "_TargetWave";
  static constexpr const char* kTargetAProperty = "_TargetA";
  static constexpr const char* kTargetBProperty = "_TargetB";
  static constexpr const char* kValueAProperty = "_ValueA";
  static constexpr const char* kValueBProperty = "_ValueB";
  static constexpr const char* kEnergyProperty = "_Energy";
  static constexpr const char* kPhaseProperty = "_Phase";
  static constexpr const char* kFrameProperty = "_Value";
  static constexpr const char* kGlowProperty = "_Glow";

  void Awake() override;
  void Start() override;
  void Update() override;

  virtual void TurnOn();
  virtual void TurnOff();
  void PowerDown();
  bool IsAtTarget() const;

  float ValueA() const { return value_a_; }
  float ValueB() const { return value_b_; }
  float Power() const { return power_; }
  float Brightness() const { return brightness_; }
  // 0..1: how near both values are to their targets, linearly.
  float LinearCloseness() const { return linear_closeness_; }
  float SmoothedCloseness() const { return smoothed_closeness_; }
  float AnimationPosition() const { return animation_position_; }
  engine::Texture2D* TargetWaveTexture() const { return target_wave_.get(); }
  engine::Material* WaveMaterial() const { return wave_material_.Get(); }
  engine::Material* FrameMaterialA() const { return frame_material_a_.Get(); }

  float TargetA() const { return target_a_; }
  void SetTargetA(float target) { target_a_ = target; }
  float TargetB() const { return target_b_; }
  void SetTargetB(float target) { target_b_ = target; }
  void SetRanges(float min_a, float max_a, float min_b, float max_b) {
    min_a_ = min_a;
    max_a_ = max_a;
    min_b_ = min_b;
    max_b_ = max_b;
  }
  void SetTolerances(float a, float b) {
    tolerance_a_ = a;
    tolerance_b_ = b;
  }
  void SetWholeStepsA(bool whole) { whole_steps_a_ = whole; }
  void SetWaveRenderer(engine::Renderer* renderer) { wave_renderer_ = renderer; }
  void SetFrameRenderer(engine::Renderer* renderer) { frame_renderer_ = renderer; }
  void SetFrameMaterialIndices(int a, int b) {
    frame_material_index_a_ = a;
    frame_material_index_b_ = b;
  }
  void SetRig(LightPanelRig* rig) { rig_ = rig; }
  void SetHumSource(engine::AudioSource* source) { hum_source_ = source; }
  void SetExtraHumSources(std::vector<engine::Ref<engine::AudioSource>> sources) {
    extra_hum_sources_ = std::move(sources);
  }
  void SetClips(engine::AudioClip* power_on, engine::AudioClip* solved) {
    power_on_clip_ = power_on;
    solved_clip_ = solved;
  }
  void SetPanelLight(engine::Light* light) { panel_light_ = light; }
  void SetExtraLights(std::vector<engine::Ref<engine::Light>> lights) {
    extra_lights_ = std::move(lights);
  }
  void SetPowerDownDelay(float seconds) { power_down_delay_ = seconds; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemLightPanel>& t);

 protected:
  virtual float GetValueA() { return 0.0f; }
  virtual float GetValueB() { return 0.0f; }
  virtual bool IsSolvedCondition() { return false; }
  virtual void UpdateRigAnimation() { StepRig(linear_closeness_); }
  virtual bool ShowsGlow() { return true; }
  // A load left the panel powered: what TurnOn does besides the power-on clip.
  virtual void ResumePower();

  // Linear closeness of a pair of values; a zero range counts as on target for its term.
  float LinearClosenessOf(float a, float b) const;
  // The rig's animation, spinners and sampling for a linear closeness.
  void StepRig(float closeness);

  float MinA() const { return min_a_; }
  float MaxA() const { return max_a_; }
  float MinB() const { return min_b_; }
  float MaxB() const { return max_b_; }
  float ToleranceA() const { return tolerance_a_; }
  float ToleranceB() const { return tolerance_b_; }
  bool WholeStepsA() const { return whole_steps_a_; }
  // The values of the last frame (what the controls move from).
  float CurrentValueA() const { return value_a_; }
  float CurrentValueB() const { return value_b_; }

 private:
  const std::string& Key() const;
  void DrawTargetWave(engine::Material* wave);
  void Feedback();
  void SetGlowShown(bool shown);

  engine::Ref<engine::Renderer> wave_renderer_;
  engine::Ref<engine::Renderer> frame_renderer_;
  engine::Ref<LightPanelRig> rig_;
  int frame_material_index_a_ = 0;
  int frame_material_index_b_ = 0;
  float error_scale_a_ = 0.1f;
  float error_scale_b_ = 10.0f;
  float frame_value_low_ = 0.1f;
  float frame_value_high_ = 1.0f;
  float closeness_power_ = 1.5f;
  float glow_scale_ = 0.8f;
  float flicker_amount_ = 0.7f;
  float flicker_speed_ = 12.0f;
  engine::Ref<engine::AudioSource> hum_source_;
  std::vector<engine::Ref<engine::AudioSource>> extra_hum_sources_;
  engine::Ref<engine::AudioClip> power_on_clip_;
  engine::Ref<engine::AudioClip> solved_clip_;
  engine::Ref<engine::Light> panel_light_;
  std::vector<engine::Ref<engine::Light>> extra_lights_;
  float min_a_ = 0.0f;
  float max_a_ = 10.0f;
  float min_b_ = 0.0f;
  float max_b_ = 1.0f;
  float phase_speed_ = 3.0f;
  float target_b_ = 0.3f;
  float target_a_ = 3.0f;
  float tolerance_b_ = 0.1f;
  float tolerance_a_ = 0.0f;
  bool whole_steps_a_ = false;
  float brightness_rate_ = 17.0f;
  float energy_scale_ = 300.0f;
  float power_down_delay_ = 0.75f;
  float pitch_low_ = 0.5f;
  float pitch_high_ = 1.0f;
  float volume_low_ = 0.75f;
  float volume_high_ = 1.5f;
  float spinner_gain_a_ = 2000.0f;
  float spinner_max_a_ = 720.0f;
  float spinner_gain_b_ = 1000.0f;
  float spinner_max_b_ = 360.0f;

  engine::Ref<engine::Material> wave_material_;
  engine::Ref<engine::Material> frame_material_a_;
  engine::Ref<engine::Material> frame_material_b_;
  engine::Ref<engine::Material> glow_material_;
  std::unique_ptr<engine::Texture2D> target_wave_;
  float power_ = 0.0f;
  float brightness_ = 0.0f;
  engine::Ref<engine::Animation> rig_animation_;
  engine::Ref<engine::AnimationState> rig_state_;
  float value_a_ = 0.0f;
  float value_b_ = 0.0f;
  float linear_closeness_ = 0.0f;
  float smoothed_closeness_ = 0.0f;
  float animation_position_ = 0.0f;
  engine::Ref<engine::AudioSource> tone_;
};

}  // namespace cindral
