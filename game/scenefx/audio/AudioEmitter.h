#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved record of a falling sound object: where it stands.
struct AudioEmitterState : SavedState {
  engine::Vector3 local_position;

  static void RegisterFields(SavedStateBuilder<AudioEmitterState>& b) {
    b.Base<SavedState>().Field("LocalPosition", &AudioEmitterState::local_position);
  }
};

// A prop that, once launched, falls along one of four directions (either way along its two
// axes) under a steady acceleration with damping, without the physics engine: a ray along the
// fall finds the surface it bounces off, losing speed at each bounce until it rests against
// it. It sounds a loop whose volume follows its speed and a random knock at every impact, and
// moves only while its activation object is set. Stopped for good at a position, it can no
// longer be launched. Its place is saved.
class AudioEmitter : public SaveableBehaviour {
 public:
  static constexpr int kAlongA = 0;
  static constexpr int kAgainstA = 1;
  static constexpr int kAgainstB = 2;
  static constexpr int kAlongB = 3;

  void Start() override;
  void Update() override;

  // Sets off along the mode's direction (kAlongA .. kAlongB); ignored while moving or once
  // stopped. Another mode is logged and leaves the object in place.
  // Called by name (and by graphs) as "PlayRandomClip".
  void Launch(int mode);
  // Ends the motion for good at the position and silences the loop.
  void StopAt(const engine::Vector3& position);

  bool IsMoving() const { return moving_; }
  bool IsStopped() const { return stopped_; }
  const engine::Vector3& Velocity() const { return velocity_; }
  const engine::Vector3& FallDirection() const { return fall_direction_; }
  engine::AudioSource* LoopSource() const { return loop_source_.Get(); }

  void SetDirA(const engine::Vector3& direction) { dir_a_ = direction; }
  void SetDirB(const engine::Vector3& direction) { dir_b_ = direction; }
  void SetFallAcceleration(float acceleration) { fall_acceleration_ = acceleration; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetLoopClip(engine::AudioClip* clip) { loop_clip_ = clip; }
  void SetRadius(float radius) { radius_ = radius; }
  void SetSurfaceMask(int mask) { surface_mask_ = mask; }
  void SetActivationObject(engine::GameObject* object) { activation_object_ = object; }
  void SetBounce(float bounce) { bounce_ = bounce; }
  void SetMinBounceSpeed(float speed) { min_bounce_speed_ = speed; }
  void SetImpactClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    impact_clips_ = std::move(clips);
  }
  void SetSpeedForFullImpact(float speed) { speed_for_full_impact_ = speed; }
  void SetMinImpactVolume(float volume) { min_impact_volume_ = volume; }
  void SetRayLength(float length) { ray_length_ = length; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<AudioEmitter>& t);

 private:
  // One impact: placed off the surface, bounced or rested, and the knock. True when it rests.
  bool Impact(const engine::Vector3& point);

  engine::Vector3 dir_a_{0.0f, 0.0f, 1.0f};
  engine::Vector3 dir_b_{1.0f, 0.0f, 0.0f};
  float radius_ = 1.0f;
  engine::LayerMask surface_mask_;
  engine::Ref<engine::GameObject> activation_object_;
  float fall_acceleration_ = 5.0f;
  float bounce_ = 0.5f;
  float damping_ = 0.9f;
  float min_bounce_speed_ = 0.4f;
  engine::Ref<engine::AudioClip> loop_clip_;
  std::vector<engine::Ref<engine::AudioClip>> impact_clips_;
  float speed_for_full_loop_ = 3.0f;
  float speed_for_full_impact_ = 2.0f;
  float min_impact_volume_ = 0.3f;
  float loop_volume_damping_ = 0.5f;
  float ray_length_ = 10.0f;

  engine::Vector3 velocity_;
  engine::Ref<engine::AudioSource> loop_source_;
  bool stopped_ = false;
  bool moving_ = false;
  engine::Vector3 fall_direction_;
};

}  // namespace cindral
