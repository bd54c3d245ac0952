#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/LingerTimer.h"
#include "game/puzzles/families/LoopSource.h"
#include "game/puzzles/families/TurnAngle.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace cindral {

class TouchInterface;
class TouchRecord;

// The saved record of the rotatable base: angle, turns and the local rotation when saved, and
// the angular velocity, so that an item saved while it moves on its own (settling, springing
// back, gliding) goes on from there after a load instead of stopping part way.
struct PuzzleItemRotatableState : PuzzleItemState {
  float angle = 0.0f;
  int turns = 0;
  engine::Quaternion local_rotation = engine::Quaternion::Identity();
  float angular_velocity = 0.0f;

  static void RegisterFields(SavedStateBuilder<PuzzleItemRotatableState>& b);
};

// Base of every item turned with one finger about a single axis (dials, rings, levers, lids).
// A drag becomes an angular velocity (RotationDrag), integrated into an angle of 0..360 plus a
// count of full turns; subclasses add limits, free motion and touch rules through the virtual
// steps. The item switches its update off when at rest and is woken by a touch or by Wake.
// Sounds: a moving loop whose volume follows the speed, a start-moving one-shot and limit hits.
// Needs a TouchInterface and a collider on its object.
class PuzzleItemRotatable : public PuzzleItem {
 public:
  // Plane modes.
  static constexpr int kPlaneAutomatic = 0;
  static constexpr int kPlaneAxis = 1;
  static constexpr int kPlaneView = 2;
  // Hit codes.
  static constexpr int kNoHit = 0;
  static constexpr int kLowerHit = 1;
  static constexpr int kUpperHit = 2;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Angle + 360 x turns: the unbounded angle that drivers, watchers and graphs read.
  float TotalAngle() const { return turn_.Total(); }
  // Angle modulo 360 (360 reads as 0).
  float Angle() const { return turn_.Modulo(); }
  int Turns() const { return turn_.turns; }
  // Clamped to -MaxSpeed..MaxSpeed.
  float AngularVelocity() const;
  // Non-finite values keep the previous velocity.
  void SetAngularVelocity(float velocity);
  void ScaleAngularVelocity(float k);
  void Stop() { angular_velocity_ = 0.0f; }
  bool IsMoving() const;
  // Slower than 1 degree per second and untouched.
  bool IsAtRest() const;
  // Enables the component (OnWake first when it was asleep) and restarts the linger time.
  void Wake();

  // Puts the item at total angle a: turns counted from it, pose from the initial rotation.
  // The velocity is left alone; a non-finite angle keeps the previous one.
  void SetAngle(float total);
  // Back to the initial rotation, angle 0, no turns.
  void ResetRotation();
  // The present pose becomes angle a's reference (turns 0).
  void RebaseAngle(float angle);
  // Turns the transform by step degrees about the axis (about the pivot with AxisSpace).
  void ApplyRotation(float step);
  engine::Vector3 GetWorldAxis() const;
  engine::Vector3 GetPivot() const;

  // Limit operations for GetLimitCorrection overrides: the velocity to add so that this
  // frame's step ends on the limit; records a lower or upper hit when arriving moving.
  float ClampToMinAngle(float min);
  float ClampToMaxAngle(float max);
  // Velocity x (1 - d)^dt.
  void ApplyDamping(float d);
  // Gravity torque about the axis from a centre of mass.
  void ApplyGravity(float strength, const engine::Vector3& centre_of_mass);

  void StopMovingAudio();
  // Silent restart of the moving loop, and the start sound may play again.
  void RestartMovingAudio();
  // OnTouchEnd for every held touch, then all of them cancelled.
  void EndTouches();
  // The stop timer: puts the item to sleep after LingerTime at rest.
  void UpdateStopTimer();

  // Touch messages of the object's TouchInterface.
  virtual void OnTouchStart(TouchRecord& touch);
  virtual void OnTouchMove(TouchRecord& touch);
  virtual void OnTouchEnd(TouchRecord& touch) {}

  // Virtual steps of the update.
  // Velocity to add this frame so that the step ends on a violated limit (0: no limits).
  virtual float GetLimitCorrection() { return 0.0f; }
  // Velocity change applied after a corrected step.
  virtual float GetLimitResponse() { return GetLimitCorrection(); }
  // Every update without a finger on the item: damping, gravity, springs, settling.
  virtual void ApplyFreeMotion() {}
  // When the item puts itself to sleep.
  virtual void OnStoppedMoving() {}
  // When Wake finds the component asleep.
  virtual void OnWake() {}
  // Seconds at rest before sleeping.
  virtual float LingerTime() const { return 1.0f; }
  // False keeps the item awake at rest.
  virtual bool CanStop() const { return true; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // Settings.
  engine::Transform* AxisSpace() const { return axis_space_.Get(); }
  void SetAxisSpace(engine::Transform* space) { axis_space_ = space; }
  const engine::Vector3& Axis() const { return axis_; }
  void SetAxis(const engine::Vector3& axis);
  float MaxSpeed() const { return max_speed_; }
  void SetMaxSpeed(float speed);
  float Sensitivity() const { return sensitivity_; }
  void SetSensitivity(float sensitivity);
  bool RestoreSavedRotation() const { return restore_saved_rotation_; }
  void SetRestoreSavedRotation(bool restore) { restore_saved_rotation_ = restore; }
  engine::Collider* PlaneCollider() const { return plane_collider_.Get(); }
  void SetPlaneCollider(engine::Collider* collider) { plane_collider_ = collider; }
  void SetMovingAudio(const AudioEventReference& audio) { moving_audio_ = audio; }
  void SetLimitHitAudio(const AudioEventReference& audio) { limit_hit_audio_ = audio; }
  bool DifferentLowerHitLimitAudio() const { return different_lower_hit_limit_audio_; }
  void SetDifferentLowerHitLimitAudio(bool different) {
    different_lower_hit_limit_audio_ = different;
  }
  void SetLowerLimitHitAudio(const AudioEventReference& audio) { lower_limit_hit_audio_ = audio; }
  void SetStartMovingAudio(const AudioEventReference& audio) { start_moving_audio_ = audio; }
  void SetStartMovingSpeed(float speed) { start_moving_speed_ = speed; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  void SetStartMovingAudioOncePerTouch(bool once) { start_moving_audio_once_per_touch_ = once; }
  int PlaneMode() const { return plane_mode_; }
  void SetPlaneMode(int mode) { plane_mode_ = mode; }
  bool StopWhenSolved() const { return stop_when_solved_; }
  void SetStopWhenSolved(bool stop) { stop_when_solved_ = stop; }
  void SetViewPlaneThreshold(float threshold) { view_plane_threshold_ = threshold; }

  // Run-time state readers.
  int DragMode() const { return drag_mode_; }
  float LastStep() const { return last_step_; }
  int HitCode() const { return hit_code_; }
  const engine::Quaternion& InitialLocalRotation() const { return initial_local_rotation_; }
  // The local pose before any turn: taken with the first initial pose, never rebased.
  const engine::Vector3& StartLocalPosition() const { return start_local_position_; }
  const engine::Quaternion& StartLocalRotation() const { return start_local_rotation_; }
  AudioEventSource* MovingAudioSource() const { return moving_audio_source_.Get(); }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotatable>& t);

 protected:
  // The raw angle and turns, for subclasses that place the item themselves.
  TurnAngle& Rotation() { return turn_; }
  float RawAngle() const { return turn_.angle; }
  void SetRawAngle(float angle) { turn_.angle = angle; }
  float& Velocity() { return angular_velocity_; }
  void SetHitCode(int code) { hit_code_ = code; }
  // Silences and stops the moving loop.
  void SilenceMovingAudio();
  // The initial pose is taken once, at start or at a restore that comes first.
  void CaptureInitialPose();
  // Back to the initial rotation (and, when turning about a pivot, the initial position).
  void ResetToInitialPose();
  // Back to the pose before any turn, position and rotation.
  void ResetToStartPose();
  // Its pose turned to the total angle from its initial pose (its pose as written before its
  // first frame); the object is left as it was.
  RestPose TurnedPose(float angle, std::string where);
  // Its poses at these total angles, each named by its angle.
  std::vector<RestPose> TurnedPoses(const std::vector<float>& angles);

 private:
  float ViewPlaneVelocity(TouchRecord& touch);
  float AxisPlaneVelocity(TouchRecord& touch);
  void PlayLimitSound();
  void UpdateMovingAudio();
  void UpdateStartSound();

  // Settings.
  engine::Ref<engine::Transform> axis_space_;
  engine::Vector3 axis_{0.0f, 0.0f, 1.0f};
  float max_speed_ = 720.0f;
  float sensitivity_ = 1.0f;
  bool restore_saved_rotation_ = false;
  engine::Ref<engine::Collider> plane_collider_;
  float volume_smoothing_ = 0.5f;
  AudioEventReference moving_audio_;
  AudioEventReference limit_hit_audio_;
  bool different_lower_hit_limit_audio_ = false;
  AudioEventReference lower_limit_hit_audio_;
  AudioEventReference start_moving_audio_;
  float start_moving_speed_ = 1.0f;
  float full_volume_speed_ = 360.0f;
  bool start_moving_audio_once_per_touch_ = true;
  int plane_mode_ = kPlaneAutomatic;
  bool stop_when_solved_ = false;
  float view_plane_threshold_ = 0.4f;

  // Run-time state.
  float angular_velocity_ = 0.0f;
  float previous_velocity_ = 0.0f;
  TurnAngle turn_;
  engine::Quaternion initial_local_rotation_ = engine::Quaternion::Identity();
  engine::Vector3 initial_local_position_;
  bool initial_pose_taken_ = false;
  // Saved awake and restored before its first frame: Start keeps it awake.
  bool restored_awake_ = false;
  engine::Vector3 start_local_position_;
  engine::Quaternion start_local_rotation_ = engine::Quaternion::Identity();
  float last_step_ = 0.0f;
  int hit_code_ = kNoHit;
  bool limit_sound_played_ = false;
  bool start_sound_played_ = false;
  LingerTimer linger_;
  int drag_mode_ = 0;
  engine::Vector3 local_plane_axis_;
  engine::Vector3 local_plane_point_;
  engine::Vector3 local_grab_point_;
  engine::Vector3 finger_point_;
  engine::Vector3 view_plane_normal_;
  engine::Vector3 view_plane_point_;
  LoopSource moving_audio_source_;
  LoopSource start_moving_audio_source_;
};

}  // namespace cindral
