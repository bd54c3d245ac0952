#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct JitterRotatorState : SavedState {
  bool enabled = false;
  float amount = 0.0f;

  static void RegisterFields(SavedStateBuilder<JitterRotatorState>& b) {
    b.Base<SavedState>()
        .Field("enabled", &JitterRotatorState::enabled)
        .Field("amount", &JitterRotatorState::amount);
  }
};

// Tilts its object away from its rest pose by an amount between 0 and 1, with a restless
// tremble, and drives a material float with the trembling value. It follows the amount at a
// limited rate, runs only while there is something to show and switches itself off at rest.
// The amount and the enabled state are saved.
class JitterRotator : public SaveableBehaviour {
 public:
  // The float it drives by default; the halo shell shares it.
  static constexpr const char* kDefaultProperty = "_Intensity";
  // Below this both the amount and the shown value count as rest.
  static constexpr float kRest = 0.01f;

  void Start() override;
  void Update() override;

  void SetAmount(float amount);
  // From now on saved as idle (disabled, amount 0), whatever its state.
  void SaveAsIdle() { save_as_idle_ = true; }

  float Amount() const { return amount_; }
  float Current() const { return current_; }

  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetMaxAngle(float degrees) { max_angle_ = degrees; }
  void SetJitter(float jitter) { jitter_ = jitter; }
  void SetFollowRate(float rate) { follow_rate_ = rate; }
  void SetMaterialRenderer(engine::Renderer* renderer) { material_renderer_ = renderer; }
  void SetPropertyScale(float scale) { property_scale_ = scale; }
  void SetStartAmount(float amount) { start_amount_ = amount; }
  void SetStartSound(engine::AudioClip* clip) { start_sound_ = clip; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<JitterRotator>& t);

 private:
  // One frame's follow, pose and material write; Δt 0 only applies.
  void Advance(float dt);

  engine::Vector3 axis_{0, 0, 1};
  float max_angle_ = 35.0f;
  float jitter_ = 0.1f;
  float follow_rate_ = 3.0f;
  engine::Ref<engine::Renderer> material_renderer_;
  int material_slot_ = 0;
  std::string property_name_ = kDefaultProperty;
  float property_scale_ = 1.0f;
  float start_amount_ = 0.0f;
  engine::Ref<engine::AudioClip> start_sound_;

  float amount_ = 0.0f;
  float current_ = 0.0f;
  engine::Quaternion rest_rotation_;
  bool rest_captured_ = false;
  engine::Ref<engine::Material> material_;
  bool save_as_idle_ = false;
  bool restored_ = false;
};

}  // namespace cindral
