#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/LoopSource.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace cindral {

class TouchInterface;
class TouchRecord;

// The saved record of a colliding slider, after the puzzle item's flags.
struct CollidingSliderState : PuzzleItemState {
  float solution_fraction = 0.0f;
  float auto_move_fraction = 0.0f;
  bool forced_auto_move = false;
  engine::Vector3 local_position;
  engine::Quaternion local_rotation = engine::Quaternion::Identity();
  engine::Vector3 start_position;
  engine::Vector3 end_position;
  float length = 0.0f;
  // While it moves on its own (a glide, an automatic move): a load goes on from there.
  engine::Vector3 velocity;

  static void RegisterFields(SavedStateBuilder<CollidingSliderState>& b);
};

// A point on the slider tested against the blocking colliders, forward (0) or backward (1).
struct HitPoint {
  engine::Ref<engine::Transform> point;
  engine::Vector3 last_position;
  int direction = 0;

  float Sign() const { return direction == 0 ? 1.0f : -1.0f; }
  void Flip() { direction = direction != 1 ? 1 : 0; }

  static void RegisterStruct(engine::StructBuilder<HitPoint>& b);
};

// A slider along one axis of its parent's space between a start and an end position, stopped
// by a chosen set of colliders in its way (its hit points cast rays along the slide). Released
// it keeps its velocity and is damped; it can drive itself (automove), reports its ends and an
// optional trigger point, and is solved at its solution fraction or when its marker reaches its
// target.
class PuzzleItemCollidingSlider : public PuzzleItem {
 public:
  // "On Collision", "Upper Limit Hit", "Lower Limit Hit", "Upper Limit Released",
  // "Lower Limit Released", "Trigger Point Hit".
  engine::Event<engine::EventArgs> OnCollision;
  engine::Event<engine::EventArgs> UpperLimitHit;
  engine::Event<engine::EventArgs> LowerLimitHit;
  engine::Event<engine::EventArgs> UpperLimitReleased;
  engine::Event<engine::EventArgs> LowerLimitReleased;
  engine::Event<engine::EventArgs> TriggerPointHit;
  // Called right after the item is marked solved by its update.
  engine::Event<engine::EventArgs> SolvedCallback;

  void Start() override;
  void Update() override;
  std::string MissingTrack() const override;
  // The two ends of its track.
  std::vector<RestPose> RestPoses() override;
  void OnDestroy() override;
  virtual void OnTouchStart(TouchRecord& touch);
  virtual void OnTouchMove(TouchRecord& touch);
  virtual void OnTouchEnd(TouchRecord& touch) {}

  void SetLength(float length);
  void SetStartOffset(float distance);
  void SetSolutionFraction(float fraction);
  void SetAutoMoving(bool on, float fraction);
  void SetCollisionEnabled(bool enabled) { collision_enabled_ = enabled; }
  void SetRestorePositionOnLoad(bool restore) { restore_position_on_load_ = restore; }
  // Displacement / Length (0 for a zero length).
  float NormalisedPosition() const;
  bool IsMoving() const;
  bool IsAtStart() const;
  bool IsAtEnd() const;
  void FlipDirection();
  void Reparent(engine::Transform* new_parent);
  void CacheHitPointPositions();
  float ClampDisplacement(float value) const;

  const engine::Vector3& StartPosition() const { return start_position_; }
  const engine::Vector3& EndPosition() const { return end_position_; }
  const engine::Vector3& SlideAxis() const { return slide_axis_; }
  const engine::Vector3& Velocity() const { return velocity_; }
  float Length() const { return length_; }
  bool IsForcedAutoMove() const { return forced_auto_move_; }
  float AutoMoveFraction() const { return auto_move_fraction_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // Settings.
  void SetHitPoints(std::vector<HitPoint> points) { hit_points_ = std::move(points); }
  const std::vector<HitPoint>& HitPoints() const { return hit_points_; }
  // The trigger volumes that turn a slider round re-aim its hit points.
  std::vector<HitPoint>& MutableHitPoints() { return hit_points_; }
  void SetCollisionMargin(float margin) { collision_margin_ = margin; }
  void SetBlockingColliders(std::vector<engine::Ref<engine::Collider>> colliders) {
    blocking_colliders_ = std::move(colliders);
  }
  void SetLockingItems(std::vector<engine::Ref<PuzzleItem>> items) {
    locking_items_ = std::move(items);
  }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  const engine::Vector3& Axis() const { return axis_; }
  void SetStartFraction(float fraction) { start_fraction_ = fraction; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetSolutionTarget(engine::Transform* target) { solution_target_ = target; }
  void SetSolutionMarker(engine::Transform* marker) { solution_marker_ = marker; }
  void SetSolveTolerance(float tolerance) { solve_tolerance_ = tolerance; }
  void SetLockWhenSolved(bool lock) { lock_when_solved_ = lock; }
  void SetSolveOnlyWhenReleased(bool only) { solve_only_when_released_ = only; }
  void SetTriggerPoint(float fraction) { trigger_point_ = fraction; }
  void SetTriggerTolerance(float tolerance) { trigger_tolerance_ = tolerance; }
  bool AutoMove() const { return auto_move_; }
  void SetAutoMove(bool on) { auto_move_ = on; }
  void SetAutoMoveToStart(bool on) { auto_move_to_start_ = on; }
  bool AutoMoveToStart() const { return auto_move_to_start_; }
  void SetSnapToSolution(bool on) { snap_to_solution_ = on; }
  void SetAutoMoveEdgeZone(float zone) { auto_move_edge_zone_ = zone; }
  void SetAutoMoveSpeed(float speed) { auto_move_speed_ = speed; }
  float AutoMoveSpeed() const { return auto_move_speed_; }
  void SetAutoMoveRampTime(float seconds) { auto_move_ramp_time_ = seconds; }
  void SetMovingLoopSound(const AudioEventReference& sound) { moving_loop_sound_ = sound; }
  void SetSnapSound(const AudioEventReference& sound) { snap_sound_ = sound; }
  void SetCollisionSound(const AudioEventReference& sound) { collision_sound_ = sound; }
  void SetCollisionSoundMinSpeed(float speed) { collision_sound_min_speed_ = speed; }
  void SetLimitSound(const AudioEventReference& sound) { limit_sound_ = sound; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemCollidingSlider>& a) {
    a.Raises("On Collision", &PuzzleItemCollidingSlider::OnCollision)
        .Raises("Upper Limit Hit", &PuzzleItemCollidingSlider::UpperLimitHit)
        .Raises("Lower Limit Hit", &PuzzleItemCollidingSlider::LowerLimitHit)
        .Raises("Upper Limit Released", &PuzzleItemCollidingSlider::UpperLimitReleased)
        .Raises("Lower Limit Released", &PuzzleItemCollidingSlider::LowerLimitReleased)
        .Raises("Trigger Point Hit", &PuzzleItemCollidingSlider::TriggerPointHit)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCollidingSlider>& t);

 protected:
  // The variant with gravity changes a few steps of the same design.
  virtual bool WithGravity() const { return false; }
  // The gravity step, between the stop-when-solved step and the motion.
  virtual void ApplyGravity(bool touched, float dt) {}
  // The slide axis in world space (through the parent).
  engine::Vector3 WorldAxis() const;
  engine::Vector3& MutableVelocity() { return velocity_; }

 private:
  void EnsureGeometry();
  float Displacement() const;
  void DriveOrDamp(float clamped, bool touched, float dt);
  // The collision sweep; true when a hit point met a blocking collider.
  bool Sweep(float d0, const engine::Vector3& p0, float& d);
  void UpdateLoop(bool touched);
  void SolveTest(float d1);

  // Settings.
  std::vector<HitPoint> hit_points_;
  float collision_margin_ = 0.1f;
  std::vector<engine::Ref<engine::Collider>> blocking_colliders_;
  std::vector<engine::Ref<PuzzleItem>> locking_items_;
  engine::Vector3 axis_;
  float length_ = 0.0f;
  float start_fraction_ = 0.0f;
  float damping_ = 0.8f;
  float solution_fraction_ = 1.0f;
  engine::Ref<engine::Transform> solution_target_;
  engine::Ref<engine::Transform> solution_marker_;
  float solve_tolerance_ = 0.02f;
  bool lock_when_solved_ = true;
  bool solve_only_when_released_ = true;
  float trigger_point_ = -1.0f;
  float trigger_tolerance_ = 0.02f;
  bool auto_move_ = false;
  bool auto_move_to_start_ = false;
  bool snap_to_solution_ = true;
  float auto_move_edge_zone_ = 0.0f;
  float auto_move_speed_ = 1.0f;
  float auto_move_ramp_time_ = 0.5f;
  AudioEventReference moving_loop_sound_;
  AudioEventReference snap_sound_;
  AudioEventReference collision_sound_;
  float collision_sound_min_speed_ = 0.1f;
  AudioEventReference limit_sound_;
  float full_volume_speed_ = 3.0f;
  float volume_damping_ = 0.5f;

  // Run-time state.
  engine::Vector3 velocity_;
  engine::Vector3 start_position_;
  engine::Vector3 end_position_;
  engine::Vector3 slide_axis_;
  engine::Vector3 initial_start_position_;
  bool geometry_ready_ = false;
  float auto_move_fraction_ = 0.0f;
  bool forced_auto_move_ = false;
  LoopSource moving_loop_;
  bool collision_enabled_ = true;
  bool restore_position_on_load_ = true;
};

}  // namespace cindral
