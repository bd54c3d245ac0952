#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Transform;
}  // namespace engine

namespace cindral {

struct SteamRumbleState : SavedState {
  bool powered = false;
  bool running = true;
  int state = 0;
  bool is_starting = false;

  static void RegisterFields(SavedStateBuilder<SteamRumbleState>& b);
};

// A machine under pressure: two inputs (Powered, Running) give off, starting or running. The
// state swings a needle with Perlin jitter; above a threshold angle a part is kicked up and
// falls back under gravity (with a landing sound), steam emits while it is up and a loop sound
// follows the lift. Every refresh raises Started or StoppedOrRunning, changed or not, so the
// level graphs hear each call. A load brings the state back silently; the needle and the lift
// then move on from where they are.
class SteamRumble : public SaveableBehaviour {
 public:
  static constexpr int kOff = 0;
  static constexpr int kStarting = 1;
  static constexpr int kRunning = 2;

  engine::Event<engine::EventArgs> Started;
  engine::Event<engine::EventArgs> StoppedOrRunning;

  void Start() override;
  void Update() override;

  bool Powered() const { return powered_; }
  // Its inputs came from a saved game.
  bool Restored() const { return restored_; }
  void SetPowered(bool powered);
  bool Running() const { return running_; }
  void SetRunning(bool running);
  // Derives the state from the inputs and raises the matching event (only to subscribers).
  void RefreshState();
  int State() const { return state_; }
  // The last event raised was Started.
  bool IsStarting() const { return is_starting_; }

  float CurrentAngle() const { return current_angle_; }
  float Lift() const { return lift_; }
  float LiftVelocity() const { return lift_velocity_; }

  // Settings.
  void SetLiftTarget(engine::Transform* target) { lift_target_ = target; }
  void SetNeedle(engine::Transform* needle) { needle_ = needle; }
  void SetSteamParticles(engine::ParticleSystem* particles) { steam_particles_ = particles; }
  void SetNeedleAxis(const engine::Vector3& axis) { needle_axis_ = axis; }
  void SetRunningAngle(float degrees) { running_angle_ = degrees; }
  void SetLiftThresholdAngle(float degrees) { lift_threshold_angle_ = degrees; }
  void SetStartingAngle(float degrees) { starting_angle_ = degrees; }
  void SetAngleBlend(float blend) { angle_blend_ = blend; }
  void SetSway(float frequency, float amplitude) {
    sway_frequency_ = frequency;
    sway_amplitude_ = amplitude;
  }
  void SetLiftDirection(const engine::Vector3& direction) { lift_direction_ = direction; }
  void SetMaxLift(float lift) { max_lift_ = lift; }
  void SetLiftAcceleration(float acceleration) { lift_acceleration_ = acceleration; }
  void SetLiftDamping(float damping) { lift_damping_ = damping; }
  void SetLiftGravity(float gravity) { lift_gravity_ = gravity; }
  void SetPoweredAtStart(bool powered) { powered_at_start_ = powered; }
  void SetIdleVolume(float volume) { idle_volume_ = volume; }
  void SetVolumeBlend(float blend) { volume_blend_ = blend; }
  void SetLandingAudio(const AudioEventReference& audio) { landing_audio_ = audio; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<SteamRumble>& a) {
    a.Raises("Started", &SteamRumble::Started)
        .Raises("StoppedOrRunning", &SteamRumble::StoppedOrRunning);
  }

  static void RegisterType(engine::TypeBuilder<SteamRumble>& t);

 private:
  float TargetAngle() const;
  void UpdateLift();
  void UpdateLoopSound();

  // Settings.
  engine::Ref<engine::Transform> lift_target_;
  engine::Ref<engine::Transform> needle_;
  engine::Ref<engine::ParticleSystem> steam_particles_;
  engine::Vector3 needle_axis_{0.0f, 0.0f, 1.0f};
  float running_angle_ = 230.0f;
  float lift_threshold_angle_ = 190.0f;
  float starting_angle_ = 100.0f;
  // Fraction of the way per frame, not scaled by the frame time.
  float angle_blend_ = 0.05f;
  float sway_frequency_ = 4.0f;
  float sway_amplitude_ = 18.0f;
  engine::Vector3 lift_direction_{0.0f, 1.0f, 0.0f};
  float max_lift_ = 1.0f;
  float lift_acceleration_ = 2.0f;
  float lift_damping_ = 1.0f;
  float lift_gravity_ = 1.0f;
  bool powered_at_start_ = false;
  float idle_volume_ = 0.3f;
  float volume_blend_ = 0.2f;
  AudioEventReference landing_audio_;

  // Run-time state.
  bool powered_ = false;
  bool restored_ = false;
  bool running_ = true;
  int state_ = kOff;
  bool is_starting_ = false;
  float current_angle_ = 0.0f;
  float jitter_ = 0.0f;
  engine::Quaternion needle_rotation_ = engine::Quaternion::Identity();
  // Units per frame: added to the lift without the frame time.
  float lift_velocity_ = 0.0f;
  float lift_ = 0.0f;
  engine::Vector3 lift_origin_;
};

}  // namespace cindral
