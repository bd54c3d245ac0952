#pragma once

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/puzzles/families/ColourHolder.h"
#include "game/puzzles/families/SteamEmitter.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Transform;
}

namespace cindral {

struct SteamPistonState : SavedState {
  float position = 10.0f;
  float acceleration = 0.0f;
  int direction = 1;
  bool configuration_solved = false;

  static void RegisterFields(SavedStateBuilder<SteamPistonState>& b);
};

// Base of the double-acting steam pistons: a piston pushed towards 0 by input A and towards 10
// by input B in a fixed-step simulation with acceleration, damping and end bounces, driving a
// crank, rod and flywheel, two gauges with jitter, two glows, leak steam and a rumble that
// runs while the piston stands. In its solved configuration the acceleration ramps up, both
// ends bounce elastically, and a fast wheel activates a downstream item. Subclasses give the
// inputs and the configuration.
class PuzzleItemSteamPistonDoubleActingBase : public SaveableBehaviour {
 public:
  static constexpr float kStroke = 10.0f;

  void Start() override;
  void Update() override;

  void SetPowered(bool on);
  bool Powered() const { return powered_; }

  float Position() const { return position_; }
  float Velocity() const { return velocity_; }
  float Acceleration() const { return acceleration_; }
  int Direction() const { return direction_; }
  bool ConfigurationSolved() const { return configuration_solved_; }
  float WheelSpeed() const { return wheel_speed_; }
  float GaugeAngleA() const { return gauge_angle_a_; }
  float GaugeAngleB() const { return gauge_angle_b_; }

  // Settings.
  void SetPistonAnimation(engine::Animation* animation, engine::AnimationClip* clip) {
    piston_animation_ = animation;
    piston_clip_ = clip;
  }
  void SetAccelerations(float normal, float solved, float ramp) {
    normal_acceleration_ = normal;
    solved_acceleration_ = solved;
    acceleration_ramp_ = ramp;
  }
  void SetDamping(float damping, float slow_speed) {
    damping_ = damping;
    slow_speed_ = slow_speed;
  }
  void SetBounce(float bounce) { bounce_ = bounce; }
  void SetSteam(engine::ParticleSystem* a, engine::ParticleSystem* b) {
    steam_a_ = a;
    steam_b_ = b;
  }
  void SetGlows(ColourHolder* a, ColourHolder* b) {
    glow_a_ = a;
    glow_b_ = b;
  }
  void SetRumble(SteamRumble* rumble) { rumble_ = rumble; }
  void SetGaugeNeedles(engine::Transform* a, engine::Transform* b) {
    gauge_needle_a_ = a;
    gauge_needle_b_ = b;
  }
  void SetGaugeJitter(float degrees) { gauge_jitter_ = degrees; }
  void SetCrank(engine::Transform* crank, engine::Transform* rod, engine::Transform* pin) {
    crank_ = crank;
    rod_ = rod;
    crank_pin_ = pin;
  }
  void SetWheel(engine::Transform* wheel, engine::Animation* animation, PuzzleItem* item) {
    wheel_ = wheel;
    wheel_animation_ = animation;
    wheel_item_ = item;
  }
  void SetWheelAnimationSpeeds(float min, float max) {
    wheel_animation_min_speed_ = min;
    wheel_animation_max_speed_ = max;
  }
  void SetWheelItemSpeed(float speed) { wheel_item_speed_ = speed; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemSteamPistonDoubleActingBase>& t);

 protected:
  // One step of the piston from the inputs, then the crank, the wheel and the common visuals.
  void Step(float a, float b, float dt);
  void SetConfigurationSolved(bool solved) { configuration_solved_ = solved; }
  void SetStartPosition(float position) { position_ = position; }
  // The midpoint between the normal and the solved acceleration.
  float RunningAcceleration() const;
  // Without it a slow piston in mid-stroke outside the configuration goes undamped.
  virtual bool AlwaysDamped() const { return false; }
  // The crank's share of a half turn at stroke fraction t.
  virtual float CrankCurve(float t) const;
  // Plays or stops a particle system.
  static void RunWhile(engine::ParticleSystem* system, bool on);

 private:
  void Simulate(float a, float b, float dt);
  void UpdateCrankAndWheel();
  void UpdateVisuals(float a, float b);
  float Gauge(float angle, float input, float noise) const;

  // Settings.
  bool powered_ = false;
  engine::Ref<engine::Animation> piston_animation_;
  engine::Ref<engine::AnimationClip> piston_clip_;
  float normal_acceleration_ = 0.5f;
  float solved_acceleration_ = 1.3f;
  float acceleration_ramp_ = 0.01f;
  // Per step.
  float damping_ = 0.1f;
  float slow_speed_ = 1.0f;
  float bounce_ = 0.99f;
  engine::Ref<engine::ParticleSystem> steam_a_;
  engine::Ref<engine::ParticleSystem> steam_b_;
  engine::Ref<ColourHolder> glow_a_;
  engine::Ref<ColourHolder> glow_b_;
  float glow_blend_ = 0.15f;
  engine::Ref<SteamRumble> rumble_;
  engine::Ref<engine::Transform> gauge_needle_a_;
  engine::Ref<engine::Transform> gauge_needle_b_;
  float gauge_blend_ = 0.15f;
  float gauge_max_angle_ = 250.0f;
  float gauge_jitter_ = 9.0f;
  float gauge_jitter_frequency_ = 4.0f;
  engine::Ref<engine::Transform> crank_;
  engine::Ref<engine::Transform> rod_;
  engine::Ref<engine::Transform> crank_pin_;
  float crank_curve_blend_ = 0.5f;
  engine::Ref<engine::Transform> wheel_;
  float wheel_speed_factor_ = 2.0f;
  float wheel_ease_stopped_ = 20.0f;
  float wheel_ease_running_ = 1.0f;
  float wheel_animation_min_speed_ = 6.0f;
  float wheel_animation_max_speed_ = 18.0f;
  float wheel_item_speed_ = 14.0f;
  engine::Ref<engine::Animation> wheel_animation_;
  engine::Ref<PuzzleItem> wheel_item_;

  // Run-time state.
  float position_ = kStroke;
  float velocity_ = 0.0f;
  float acceleration_ = 0.0f;
  float smoothed_a_ = 0.0f;
  float smoothed_b_ = 0.0f;
  SteamEmitter leak_a_;
  SteamEmitter leak_b_;
  float gauge_angle_a_ = 0.0f;
  float gauge_angle_b_ = 0.0f;
  int direction_ = 1;
  bool configuration_solved_ = false;
  engine::Ref<engine::AnimationState> piston_state_;
  engine::Ref<engine::AnimationState> wheel_state_;
  float wheel_speed_ = 0.0f;
  float crank_angle_ = 0.0f;
};

}  // namespace cindral
