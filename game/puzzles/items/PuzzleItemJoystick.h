#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class CindralController;
class TouchRecord;

// The saved record of a joystick: the puzzle item's fields, the push position, whether pushing
// is allowed and whether the pushed clip has played. The angle is not kept.
struct PuzzleItemJoystickState : PuzzleItemState {
  float push_position = 0.0f;
  bool can_push = false;
  bool pushed_clip_played = false;

  static void RegisterFields(SavedStateBuilder<PuzzleItemJoystickState>& b) {
    b.Base<PuzzleItemState>()
        .Field("PushPosition", &PuzzleItemJoystickState::push_position)
        .Field("CanPush", &PuzzleItemJoystickState::can_push)
        .Field("PushedClipPlayed", &PuzzleItemJoystickState::pushed_clip_played);
  }
};

// A lever turned about one axis within [MinAngle, 0] whose handle, once pushing is allowed, is
// pushed along a second axis through PushDistance. Released, it falls back under a torque about
// its centre of mass and bounces off its limits; the push is damped and clamped. Pushing past
// SolvedDistance solves it. Retract pulls the handle home with input blocked and then raises
// Retracted. Without its handle or centre of mass it stays inert.
class PuzzleItemJoystick : public PuzzleItem {
 public:
  static constexpr int kAxisAcross = 0;
  static constexpr int kAxisFacing = 1;

  engine::Event<engine::EventArgs> Retracted;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Ignored while already retracting, so the input is blocked once.
  void Retract();
  void SetCanPush(bool enabled) { can_push_ = enabled; }
  bool CanPush() const { return can_push_; }
  void MarkPushedClipPlayed() { pushed_clip_played_ = true; }
  bool PushedClipPlayed() const { return pushed_clip_played_; }

  float Angle() const { return angle_; }
  float AngularVelocity() const { return angular_velocity_; }
  float PushVelocity() const { return push_velocity_; }
  float PushPosition() const { return push_position_; }
  bool IsRetracting() const { return retracting_; }
  int Mode() const { return mode_; }
  // Sets the speeds directly, as a drag would.
  void SetAngularVelocity(float speed) { angular_velocity_ = speed; }
  void SetPushVelocity(float speed) { push_velocity_ = speed; }

  void SetHandle(engine::Transform* part) { handle_ = part; }
  void SetCentreOfMass(engine::Component* rest) { centre_of_mass_ = rest; }
  void SetRotationAxis(const engine::Vector3& axis) { rotation_axis_ = axis; }
  void SetPushAxis(const engine::Vector3& axis) { push_axis_ = axis; }
  void SetPushDistance(float distance) { push_distance_ = distance; }
  void SetSolvedDistance(float position) { solved_distance_ = position; }
  void SetRotationDamping(float damping) { rotation_damping_ = damping; }
  void SetPushDamping(float damping) { push_damping_ = damping; }
  void SetMaxAngularSpeed(float speed) { max_angular_speed_ = speed; }
  void SetMinAngle(float degrees) { min_angle_ = degrees; }
  void SetBounceSpeed(float speed) { bounce_speed_ = speed; }
  void SetBounce(float factor) { bounce_ = factor; }
  void SetPushedClip(engine::AudioClip* clip) { pushed_clip_ = clip; }
  void SetPushedClipFraction(float fraction) { pushed_clip_fraction_ = fraction; }
  void SetRetractMaxSpeed(float speed) { retract_max_speed_ = speed; }
  void SetRetractAcceleration(float rate) { retract_acceleration_ = rate; }
  void SetLockedMessage(std::string message) { locked_message_ = std::move(message); }
  void SetKeepSolvedOnReturn(bool stay) { keep_solved_on_return_ = stay; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemJoystick>& a) {
    // The crank-and-slide form of the item calls its retraction "ReachedStart".
    a.Raises("Retracted", &PuzzleItemJoystick::Retracted)
        .Alias("ReachedStart", "Retracted")
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemJoystick>& t);

 private:
  engine::Vector3 WorldRotationAxis() const;
  engine::Vector3 WorldPushDirection() const;
  void ApplyLimits(float dt, bool released);
  // Moves the handle along the world push direction, in its parent's space.
  void MoveHandle(float distance);
  void EndRetract();
  void ReleaseBlock();
  // A push distance that is not above zero, logged once: the steps that divide by it are skipped.
  bool PushDistanceUsable();

  engine::Ref<engine::Transform> handle_;
  engine::Ref<engine::Component> centre_of_mass_;
  engine::Vector3 rotation_axis_{1, 0, 0};
  engine::Vector3 push_axis_{0, 0, 1};
  float push_distance_ = 1.0f;
  float solved_distance_ = 0.8f;
  bool can_push_ = false;
  float rotation_damping_ = 0.99f;
  float push_damping_ = 0.99f;
  float max_angular_speed_ = 720.0f;
  float min_angle_ = -180.0f;
  float bounce_speed_ = 20.0f;
  float bounce_ = 0.5f;
  engine::Ref<engine::AudioClip> rotation_loop_clip_;
  engine::Ref<engine::AudioClip> push_loop_clip_;
  float rotation_loop_full_speed_ = 180.0f;
  float push_loop_full_speed_ = 0.5f;
  float push_loop_volume_rate_ = 0.5f;
  engine::Ref<engine::AudioClip> pushed_clip_;
  float pushed_clip_fraction_ = 0.5f;
  float retract_max_speed_ = 1.0f;
  float retract_acceleration_ = 1.0f;
  std::string locked_message_;
  bool keep_solved_on_return_ = false;
  float mode_threshold_ = 0.4f;

  float idle_timer_ = 0.0f;
  float angle_ = 0.0f;
  float angular_velocity_ = 0.0f;
  float push_velocity_ = 0.0f;
  engine::Vector3 grab_point_;
  engine::Plane drag_plane_;
  engine::Vector3 plane_origin_;
  float push_position_ = 0.0f;
  engine::Vector3 handle_rest_;
  bool handle_rest_known_ = false;
  engine::Ref<engine::AudioSource> rotation_loop_;
  engine::Ref<engine::AudioSource> push_loop_;
  bool retracting_ = false;
  bool pushed_clip_played_ = false;
  int mode_ = kAxisFacing;
  // The controller whose input this item blocked while retracting.
  engine::Ref<CindralController> blocked_;
  bool push_distance_logged_ = false;
  // The end of the travel a finger drove the slide to (1 the far end, -1 the start, 0 none) and
  // the push direction at that moment: the slide stays there while the finger is beyond it.
  int held_end_ = 0;
  engine::Vector3 held_direction_;
};

}  // namespace cindral
