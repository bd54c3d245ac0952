#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved record of a falling prop: where it rests.
struct AudioEmitterState : SavedState {
  engine::Vector3 local_position;

  static void RegisterFields(SavedStateBuilder<AudioEmitterState>& b) {
    b.Base<SavedState>().Field("localPosition", &AudioEmitterState::local_position);
  }
};

// A prop that, once launched, falls along one of four directions without the physics engine,
// bounces off the surface a ray finds ahead of it and comes to rest, with a loop that follows
// its speed and a random clip at every impact. StopAt ends it for good. The resting place is
// saved; a load does not resume a fall.
class AudioEmitter : public SaveableBehaviour {
 public:
  void Start() override;
  void Update() override;

  // 0 along dirA, 1 against it, 2 against dirB, 3 along dirB; any other mode is logged and
  // launches nowhere. Ignored while moving or once stopped.
  void Launch(int mode);
  // Ends the motion for good at the world position and silences the loop.
  void StopAt(const engine::Vector3& position);
  bool IsMoving() const { return moving_; }
  bool IsStopped() const { return stopped_; }
  const engine::Vector3& Velocity() const { return velocity_; }
  const engine::Vector3& FallDirection() const { return fall_direction_; }
  engine::AudioSource* LoopSource() const { return loop_source_.Get(); }

  void SetDirections(const engine::Vector3& a, const engine::Vector3& b) {
    dir_a_ = a;
    dir_b_ = b;
  }
  void SetRadius(float radius) { radius_ = radius; }
  void SetSurfaceMask(int mask) { surface_mask_ = mask; }
  void SetActivationObject(engine::GameObject* object) { activation_object_ = object; }
  void SetFallAcceleration(float acceleration) { fall_acceleration_ = acceleration; }
  void SetBounce(float bounce) { bounce_ = bounce; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetMinBounceSpeed(float speed) { min_bounce_speed_ = speed; }
  void SetLoopClip(engine::AudioClip* clip) { loop_clip_ = clip; }
  void SetImpactClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    impact_clips_ = std::move(clips);
  }
  void SetRayLength(float length) { ray_length_ = length; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<AudioEmitter>& t);

 private:
  void PlayImpact();
  void UpdateLoop(float dt);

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
  engine::Vector3 velocity_;
  float ray_length_ = 10.0f;
  engine::Ref<engine::AudioSource> loop_source_;
  bool stopped_ = false;
  bool moving_ = false;
  engine::Vector3 fall_direction_;
};

}  // namespace cindral
