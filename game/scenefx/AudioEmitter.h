#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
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
// axes) under a steady acceleration with damping, sounding a loop while it moves, until it is
// stopped for good at a position. Its place is saved. Surfaces it might bounce off are not
// looked for yet: it falls until stopped.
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

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<AudioEmitter>& t);

 private:
  engine::Vector3 dir_a_{0.0f, 0.0f, 1.0f};
  engine::Vector3 dir_b_{1.0f, 0.0f, 0.0f};
  float fall_acceleration_ = 5.0f;
  float damping_ = 0.9f;
  engine::Ref<engine::AudioClip> loop_clip_;
  float speed_for_full_loop_ = 3.0f;
  float loop_volume_damping_ = 0.5f;

  engine::Vector3 velocity_;
  engine::Ref<engine::AudioSource> loop_source_;
  bool stopped_ = false;
  bool moving_ = false;
  engine::Vector3 fall_direction_;
};

}  // namespace cindral
