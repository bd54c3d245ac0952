#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/puzzles/PuzzleItem.h"
#include "game/puzzles/families/ColourHolder.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/SteamEmitter.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Transform;
}

namespace cindral {

// A valve whose travel the sliders passing near it narrow: near a slider's start its maximum
// comes down towards maxDeflection, near the far end its minimum rises towards minDeflection.
struct ValveCollision {
  engine::Ref<PuzzleItemRotateBetweenPoints> handle;
  std::vector<engine::Ref<PuzzleItemNotchedSlider>> sliders;
  // Height reference of the valve.
  engine::Ref<engine::Transform> reference;
  // The handle's limits, captured at start.
  float initial_min_angle = 0.0f;
  float initial_max_angle = 0.0f;

  static void RegisterStruct(engine::StructBuilder<ValveCollision>& b);
};

struct SteamPistonCollidingValvesState : SavedState {
  float position = 10.0f;
  float acceleration = 0.0f;
  int direction = 1;
  bool configuration_solved = false;
  bool running_raised = false;

  static void RegisterFields(SavedStateBuilder<SteamPistonCollidingValvesState>& b);
};

// "Steam-powered piston, controlled by two input valves.": a double-acting piston pushed
// towards 0 by valve A and towards 10 by valve B in a fixed-step simulation, with a crank, rod
// and flywheel, two gauges, two glows, leak steam and a rumble that runs while the piston
// stands. Three notched sliders narrow the valves as they pass and, at their solved ends, put
// the machine in its configuration: there the acceleration ramps up, both ends bounce and
// RunningStarted is raised once; a fast wheel activates a downstream item.
class PuzzleItemSteamPistonCollidingValves : public SaveableBehaviour {
 public:
  static constexpr float kStroke = 10.0f;

  engine::Event<engine::EventArgs> RunningStarted;
  engine::Event<engine::EventArgs> RunningStopped;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void SetPowered(bool on);
  bool Powered() const { return powered_; }

  float Position() const { return position_; }
  float Velocity() const { return velocity_; }
  float Acceleration() const { return acceleration_; }
  int Direction() const { return direction_; }
  bool ConfigurationSolved() const { return configuration_solved_; }
  bool RunningRaised() const { return running_raised_; }
  float WheelSpeed() const { return wheel_speed_; }
  float GaugeAngleA() const { return gauge_angle_a_; }
  float GaugeAngleB() const { return gauge_angle_b_; }
  float EndZone() const { return end_zone_; }
  const std::vector<ValveCollision>& ValveCollisions() const { return valve_collisions_; }

  // Settings.
  void SetPistonAnimation(engine::Animation* animation, engine::AnimationClip* clip) {
    piston_animation_ = animation;
    piston_clip_ = clip;
  }
  void SetValveCollisions(std::vector<ValveCollision> collisions) {
    valve_collisions_ = std::move(collisions);
  }
  void SetCollision(float distance, float offset, float end_zone_margin) {
    collision_distance_ = distance;
    collision_offset_ = offset;
    end_zone_margin_ = end_zone_margin;
  }
  void SetDeflection(float min, float max) {
    min_deflection_ = min;
    max_deflection_ = max;
  }
  void SetHandles(PuzzleItemRotateBetweenPoints* a, PuzzleItemRotateBetweenPoints* b) {
    handle_a_ = a;
    handle_b_ = b;
  }
  void SetSliders(PuzzleItemNotchedSlider* a, PuzzleItemNotchedSlider* b,
                  PuzzleItemNotchedSlider* c) {
    slider_a_ = a;
    slider_b_ = b;
    slider_c_ = c;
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
  void SetExhausts(engine::ParticleSystem* a, engine::ParticleSystem* b) {
    exhaust_a_ = a;
    exhaust_b_ = b;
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

  static void RegisterType(engine::TypeBuilder<PuzzleItemSteamPistonCollidingValves>& t);

 private:
  void UpdateConfiguration();
  void ApplyCollisions();
  // True when the slider narrowed the entry's handle.
  bool Collide(ValveCollision& entry, const PuzzleItemNotchedSlider& slider);
  void Simulate(float a, float b, float dt);
  void UpdateCrankAndWheel();
  void UpdateVisuals(float a, float b);
  float Gauge(float angle, float input, float noise);
  void RunExhaust(engine::ParticleSystem* exhaust, const PuzzleItemRotateBetweenPoints* handle);

  // Settings.
  bool powered_ = false;
  engine::Ref<engine::Animation> piston_animation_;
  engine::Ref<engine::AnimationClip> piston_clip_;
  std::vector<ValveCollision> valve_collisions_;
  float collision_distance_ = 1.2f;
  float collision_offset_ = 0.2f;
  float end_zone_margin_ = 1.0f;
  float min_deflection_ = 0.0f;
  float max_deflection_ = 0.0f;
  engine::Ref<PuzzleItemRotateBetweenPoints> handle_a_;
  engine::Ref<PuzzleItemRotateBetweenPoints> handle_b_;
  engine::Ref<PuzzleItemNotchedSlider> slider_a_;
  engine::Ref<PuzzleItemNotchedSlider> slider_b_;
  engine::Ref<PuzzleItemNotchedSlider> slider_c_;
  float normal_acceleration_ = 0.5f;
  float solved_acceleration_ = 1.3f;
  float acceleration_ramp_ = 0.01f;
  // Per step.
  float damping_ = 0.1f;
  float slow_speed_ = 1.0f;
  float bounce_ = 0.99f;
  engine::Ref<engine::ParticleSystem> steam_a_;
  engine::Ref<engine::ParticleSystem> steam_b_;
  engine::Ref<engine::ParticleSystem> exhaust_a_;
  engine::Ref<engine::ParticleSystem> exhaust_b_;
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
  float end_zone_ = 0.0f;
  float smoothed_a_ = 0.0f;
  float smoothed_b_ = 0.0f;
  SteamEmitter leak_a_;
  SteamEmitter leak_b_;
  float gauge_angle_a_ = 0.0f;
  float gauge_angle_b_ = 0.0f;
  int direction_ = 1;
  bool configuration_solved_ = false;
  bool running_raised_ = false;
  engine::Ref<engine::AnimationState> piston_state_;
  engine::Ref<engine::AnimationState> wheel_state_;
  float wheel_speed_ = 0.0f;
  float crank_angle_ = 0.0f;
};

}  // namespace cindral
