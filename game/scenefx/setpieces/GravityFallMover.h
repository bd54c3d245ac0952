#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved record of a slider under gravity: where it stands along its line.
struct GravityFallMoverState : SavedState {
  engine::Vector3 local_position;

  static void RegisterFields(SavedStateBuilder<GravityFallMoverState>& b) {
    b.Base<SavedState>().Field("LocalPosition", &GravityFallMoverState::local_position);
  }
};

// Slides its object along one local axis between two ends under the share of gravity that
// lies along the axis: it stops at the upper end, stops or bounces at the lower one, knocks
// when it reaches an end fast enough and rolls with a loop whose volume follows its speed.
// Scripts stop, restart, read and place it. The position, the velocity and the active flag
// are saved.
class GravityFallMover : public SaveableBehaviour {
 public:
  static constexpr float kGravity = 9.81f;
  // Below this the roll loop is silent.
  static constexpr float kRollAudible = 0.05f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ComputeEnds();
  void StartMoving() { active_ = true; }
  void StopMoving();
  // Travel from the lower end over the forward distance; 0 without a forward distance.
  float GetTravelRatio() const;
  // 0 at the lower end, 1 at the upper one.
  float GetTravelFraction() const;
  // Places the object at the rest position plus the axis x forward distance x x.
  void SetPosition(float x);
  // Editor aid: a dot at the object and its line of travel.
  void OnDrawGizmos();

  bool Active() const { return active_; }
  float Travel() const { return travel_; }
  const engine::Vector3& Velocity() const { return velocity_; }
  void SetVelocity(const engine::Vector3& velocity) { velocity_ = velocity; }
  const engine::Vector3& LowerEnd() const { return lower_end_; }
  const engine::Vector3& UpperEnd() const { return upper_end_; }
  AudioEventSource* RollSource() const { return roll_source_.Get(); }

  void SetSlideAxis(const engine::Vector3& axis) { slide_axis_ = axis; }
  void SetForwardDistance(float distance) { forward_distance_ = distance; }
  void SetBackwardDistance(float distance) { backward_distance_ = distance; }
  void SetExtraBackwardDistance(float distance) { extra_backward_distance_ = distance; }
  void SetGravityScale(float scale) { gravity_scale_ = scale; }
  void SetDamping(bool on, float damping) {
    damping_on_ = on;
    damping_ = damping;
  }
  void SetImpactSound(const AudioEventReference& sound) { impact_sound_ = sound; }
  void SetRollSound(const AudioEventReference& sound) { roll_sound_ = sound; }
  void SetMinimumImpactSpeed(float speed) { min_impact_speed_ = speed; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  void SetBounce(bool bounce, float factor) {
    bounce_ = bounce;
    bounce_factor_ = factor;
  }
  void SetClampBackward(bool clamp, const engine::Vector2& range) {
    clamp_backward_ = clamp;
    backward_clamp_range_ = range;
  }
  // The clamp switch alone, its range kept (level graphs switch it).
  bool ClampBackward() const { return clamp_backward_; }
  void SetClampBackwardOn(bool clamp) { clamp_backward_ = clamp; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<GravityFallMover>& t);

 private:
  // Axis, rest position and ends from the present pose; once, at start or at a restore that
  // comes first.
  void TakeRest();
  float Backward() const;
  float ImpactVolume(float speed) const;
  void UpdateRollSound(float moved, float dt);

  engine::Vector3 slide_axis_;
  float forward_distance_ = 1.0f;
  float backward_distance_ = 0.0f;
  float extra_backward_distance_ = 0.0f;
  float gravity_scale_ = 0.0f;
  bool damping_on_ = false;
  float damping_ = 0.8f;
  AudioEventReference impact_sound_;
  AudioEventReference roll_sound_;
  float min_impact_speed_ = 1.0f;
  float full_volume_speed_ = 3.0f;
  float roll_volume_damping_ = 0.5f;
  bool active_ = true;
  bool bounce_ = false;
  float bounce_factor_ = 0.75f;
  bool recompute_ends_ = false;
  bool clamp_backward_ = false;
  engine::Vector2 backward_clamp_range_{0.0f, 1.0f};

  engine::Ref<AudioEventSource> roll_source_;
  engine::Vector3 parent_axis_;
  engine::Vector3 velocity_;
  engine::Vector3 lower_end_;
  engine::Vector3 upper_end_;
  engine::Vector3 rest_;
  float travel_ = 0.0f;
  bool rest_taken_ = false;
};

}  // namespace cindral
