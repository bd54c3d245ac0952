/*
 * Declares a puzzle item that simulates a speed, a governor and the visuals that follow them,
 * together with the small record it saves. Setters hand in the scene parts, fixed steps advance
 * the simulation, and read-only accessors show the results. Valve openings drive the speed, and
 * the speed in turn lifts or drops the governor. Speed, needle and glow have no place in the
 * record, so they have to be worked out again after a load.
 */
#pragma once

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventSource.h"
#include "game/mechanisms/scene/LevelValue.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

// The saved record of a steam rotor: the governor's position and the steam supply.
struct MultiModeRotorState : PuzzleItemState {
  // Runs from 0 at the lower stop to 1 at the upper stop. The tests expect a loaded rotor to have
  // a speed equal to this value.
  float governor_position = 0.0f;
  bool steam_on = false;

  static void RegisterFields(SavedStateBuilder<MultiModeRotorState>& b) {
    b.Base<PuzzleItemState>()
        .Field("GovernorPosition", &MultiModeRotorState::governor_position)
        .Field("SteamOn", &MultiModeRotorState::steam_on);
  }
};

// A steam-driven rotor fed by an inlet valve and bled by an outlet valve, with a flyball
// governor that rises when the rotor runs fast, bounces at its stops and can be held by a brake
// slider. It drives a pressure needle, a steam jet, a glowing material and its sounds, and is
// solved while running with the governor at the top and both valves and the brake solved.
// Without its valves, brake, needle, jet or governor animation it stays inert.
class PuzzleItemMultiModeRotor : public PuzzleItem {
 public:
  using StateEventHandler = engine::Event<engine::EventArgs>::Handler;
  static constexpr const char* kGovernorProperty = "_GovernorPosition";
  static constexpr const char* kGlowProperty = "_Glow";

  // Raised on a change of the running state, not on each step: 400 steps of running up raise
  // RunningStarted once.
  engine::Event<engine::EventArgs> RunningStarted;
  engine::Event<engine::EventArgs> RunningStopped;

  void Start() override;
  void FixedUpdate() override;

  // Switching off acts within the call: a speed still above 0 reads 0 straight afterwards, without
  // another fixed step. The governor drops too unless the brake holds it.
  void SetSteamOn(bool on, bool immediate);
  float GetInletOpening() const;
  float GetOutletOpening() const;

  bool SteamOn() const { return steam_on_; }
  bool IsRunning() const { return running_; }
  float Speed() const { return speed_; }
  float GovernorPosition() const { return governor_position_; }
  float GovernorVelocity() const { return governor_velocity_; }
  float NeedleAngle() const { return needle_angle_; }
  float Glow() const { return glow_; }

  void SetValves(PuzzleItemRotateBetweenPoints* inlet, PuzzleItemRotateBetweenPoints* outlet) {
    inlet_valve_ = inlet;
    outlet_valve_ = outlet;
  }
  void SetBrakeSlider(PuzzleItemCollidingSlider* brake) { brake_slider_ = brake; }
  // The clip's name is how its state is found on the animation, and governor position 1 shows as
  // normalized time 1 of that state.
  void SetGovernor(engine::Animation* animation, engine::AnimationClip* clip) {
    governor_animation_ = animation;
    governor_clip_ = clip;
  }
  void SetCamPivot(engine::Transform* pivot) { cam_pivot_ = pivot; }
  void SetCamProfile(engine::AnimationCurve profile) { cam_profile_ = std::move(profile); }
  void SetNeedle(engine::Transform* needle) { needle_ = needle; }
  void SetGlowRenderer(engine::Renderer* renderer) { glow_renderer_ = renderer; }
  void SetSteamParticles(engine::ParticleSystem* jet) { steam_particles_ = jet; }
  // All five parameters share one type, so the compiler cannot catch two that are swapped.
  void SetAudio(AudioEventSource* rising, AudioEventSource* falling, AudioEventSource* upper_hit,
                AudioEventSource* lower_hit, AudioEventSource* governor_loop);

  std::unique_ptr<SavedState> CreateSavedState() override;
  // What comes back after a load is not simply the current position. With the inlet at 1.0 and the
  // outlet at 0.5, a save made two steps after the steam came on loads with the governor at 1,
  // though it had not yet lifted.
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemMultiModeRotor>& a) {
    a.Raises("RunningStarted", &PuzzleItemMultiModeRotor::RunningStarted)
        .Raises("RunningStopped", &PuzzleItemMultiModeRotor::RunningStopped)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemMultiModeRotor>& t);

 private:
  static float Opening(const PuzzleItemRotateBetweenPoints* valve);
  void SetGovernorTime(float t);
  void DriveSteamLoops(float change, float dt, float k);
  void StepGovernor(float dt, float k);
  void StepVisuals(float inlet, float outlet, float dt, float k);
  void StepSolve();
  void SetHintAvailable(bool available);

  bool steam_on_ = false;
  engine::Ref<engine::Animation> governor_animation_;
  engine::Ref<engine::AnimationClip> governor_clip_;
  engine::Ref<PuzzleItemRotateBetweenPoints> inlet_valve_;
  engine::Ref<PuzzleItemRotateBetweenPoints> outlet_valve_;
  engine::Ref<PuzzleItemCollidingSlider> brake_slider_;
  engine::Ref<engine::Transform> gizmo_reference_;
  engine::Ref<engine::Transform> cam_pivot_;
  engine::AnimationCurve cam_profile_;
  float cam_sweep_angle_ = 50.0f;
  // Speed gained per second with the inlet fully open. On a 0.02 s step that is 0.014, less the
  // decay of 0.0015, so each step adds 0.0125 and full speed takes 80 steps.
  float inlet_rate_ = 0.7f;
  // Higher than the inlet rate, so with both valves fully open the rotor slows down.
  float outlet_rate_ = 1.5f;
  // Taken off per step and not scaled by the step length, so changing the fixed step shifts the
  // balance between this and the valve rates.
  float speed_decay_ = 0.0015f;
  // Lift at rest, paired with the lift at full speed below. A straight line between them crosses
  // zero at -1 + 1.25 * 0.8 = 0, so the governor starts to rise only above a speed of 0.8.
  float governor_lift_ = -1.0f;
  float governor_lift_at_full_speed_ = 0.25f;
  float upper_bounce_ = 0.2f;
  float lower_bounce_ = 0.2f;
  float bounce_speed_ = 0.1f;
  engine::Ref<engine::Transform> needle_;
  float needle_full_speed_angle_ = 265.0f;
  float needle_inlet_angle_ = 130.0f;
  float needle_smoothing_ = 0.05f;
  float needle_jitter_angle_ = 18.0f;
  float needle_jitter_frequency_ = 4.0f;
  engine::Ref<engine::Renderer> glow_renderer_;
  float scroll_governor_factor_ = 0.5f;
  float scroll_rate_factor_ = 0.03f;
  float scroll_speed_open_ = 0.05f;
  float scroll_speed_closed_ = 0.02f;
  float glow_inlet_factor_ = 0.7f;
  float glow_smoothing_ = 0.04f;
  engine::Ref<engine::ParticleSystem> steam_particles_;
  float particle_speed_factor_ = 0.4f;
  float running_margin_ = 0.1f;
  engine::Ref<AudioEventSource> rising_audio_;
  engine::Ref<AudioEventSource> falling_audio_;
  engine::Ref<AudioEventSource> upper_hit_audio_;
  engine::Ref<AudioEventSource> lower_hit_audio_;
  engine::Ref<AudioEventSource> governor_loop_audio_;
  float hit_min_volume_ = 0.3f;
  float hit_full_speed_ = 0.7f;
  float audio_damping_ = 0.5f;
  float steam_audio_min_volume_ = 0.2f;
  float steam_audio_catch_up_volume_ = 0.75f;

  float speed_ = 0.0f;
  float governor_position_ = 0.0f;
  float governor_velocity_ = 0.0f;
  float governor_acceleration_ = 0.0f;
  engine::Ref<engine::AnimationState> governor_state_;
  float needle_angle_ = 0.0f;
  float jet_start_speed_ = 0.0f;
  float jet_emission_rate_ = 0.0f;
  engine::Ref<AudioEventSource> jet_hiss_;
  bool running_ = false;
  engine::Ref<LevelValue> scroller_;
  float scroll_value_ = 0.0f;
  float glow_ = 0.0f;
  float glow_rate_ = 0.0f;
  float previous_glow_ = 0.0f;
};

}  // namespace cindral
