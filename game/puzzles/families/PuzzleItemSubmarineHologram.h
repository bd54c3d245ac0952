#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventSource.h"
#include "game/camera/Face.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// The control panel of a submarine hologram: a depth lever raises and lowers the submarine and
// a turning dial turns the panel's own object about the vertical, both through damped
// velocities. Holding the submarine at the target's depth and heading with calm controls for
// holdTime while the eyepiece is on solves it; from then on it follows the target by itself.
// Touching the sea floor fast raises "Sea Floor Impact". A motor sound follows the movement
// while the panel's face is current.
class PuzzleItemSubmarineHologram : public PuzzleItem {
 public:
  // "Sea Floor Impact".
  engine::Event<engine::EventArgs> SeaFloorImpact;

  void Start() override;
  void Update() override;
  // A solved hologram comes back following its target, as its solve left it.
  void LoadState(const SavedState& state, int version) override;

  float Depth() const { return depth_; }
  float DepthVelocity() const { return depth_velocity_; }
  float DepthInput() const { return depth_input_; }
  float Yaw() const { return yaw_; }
  float TurnVelocity() const { return turn_velocity_; }
  float TurnInput() const { return turn_input_; }
  float HoldTimer() const { return hold_timer_; }
  bool FollowTarget() const { return follow_target_; }
  bool OnFloor() const { return on_floor_; }
  // While false the depth lever no longer moves the submarine up or down.
  bool LeverMovesSubmarine() const { return lever_moves_submarine_; }
  void SetLeverMovesSubmarine(bool moves) { lever_moves_submarine_ = moves; }

  void SetSubmarine(engine::Transform* submarine) { submarine_ = submarine; }
  void SetDepthLever(PuzzleItemRotateBetweenPointsWithSegments* lever) { depth_lever_ = lever; }
  void SetTurnDial(PuzzleItemFreeRotateBetweenPoints* dial) { turn_dial_ = dial; }
  void SetTarget(engine::Transform* target) { target_ = target; }
  void SetMarker(engine::Transform* marker) { marker_ = marker; }
  void SetDepthHandling(float acceleration, float damping) {
    depth_acceleration_ = acceleration;
    depth_damping_ = damping;
  }
  void SetTurnHandling(float acceleration, float damping) {
    turn_acceleration_ = acceleration;
    turn_damping_ = damping;
  }
  void SetDepthRange(float start, float min, float max) {
    start_depth_ = start;
    min_depth_ = min;
    max_depth_ = max;
  }
  void SetImpactSpeed(float speed) { impact_speed_ = speed; }
  void SetHoldTime(float seconds) { hold_time_ = seconds; }
  void SetMotor(AudioEventSource* audio, Face* face) {
    motor_audio_ = audio;
    motor_face_ = face;
  }
  void SetMotorRange(float min_volume, float max_volume, float min_pitch, float max_pitch) {
    min_volume_ = min_volume;
    max_volume_ = max_volume;
    min_pitch_ = min_pitch;
    max_pitch_ = max_pitch;
  }
  void SetSolvedSpeedForFullSound(float speed) { solved_speed_for_full_sound_ = speed; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSubmarineHologram>& a) {
    a.Raises("Sea Floor Impact", &PuzzleItemSubmarineHologram::SeaFloorImpact)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSubmarineHologram>& t);

 private:
  void UpdateTurning(float dt);
  void UpdateDepth(float dt);
  void UpdateMarker();
  void UpdateSolving(float dt);
  void UpdateMotor(float dt);
  bool EyepieceOn() const;

  // Objects.
  engine::Ref<engine::Transform> submarine_;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> depth_lever_;
  engine::Ref<PuzzleItemFreeRotateBetweenPoints> turn_dial_;
  // Submarine handling.
  float depth_acceleration_ = 0.9f;
  float depth_damping_ = 0.9f;
  float turn_acceleration_ = 17.0f;
  float turn_damping_ = 0.8f;
  float depth_follow_gain_ = 2.0f;
  float turn_follow_gain_ = 40.0f;
  // Movement range.
  float start_depth_ = 5.0f;
  float min_depth_ = 0.3f;
  float max_depth_ = 17.5f;
  bool lever_moves_submarine_ = true;
  // Solving.
  engine::Ref<engine::Transform> target_;
  float angle_tolerance_ = 10.0f;
  float depth_tolerance_ = 0.05f;
  float hold_time_ = 2.5f;
  float max_depth_input_ = 0.5f;
  float max_turn_input_ = 0.5f;
  // Effects.
  engine::Ref<engine::Transform> marker_;
  float marker_velocity_scale_ = 2.0f;
  float marker_solved_offset_ = 10.0f;
  float impact_speed_ = 1.0f;
  // Audio.
  engine::Ref<AudioEventSource> motor_audio_;
  engine::Ref<Face> motor_face_;
  float min_volume_ = 0.0f;
  float max_volume_ = 0.0f;
  float min_pitch_ = 0.0f;
  float max_pitch_ = 0.0f;
  float depth_speed_for_full_sound_ = 1.0f;
  float solved_speed_for_full_sound_ = 10.0f;
  float turn_speed_for_full_sound_ = 1.0f;
  float volume_blend_ = 0.2f;
  float pitch_blend_ = 0.2f;

  engine::Vector3 start_local_position_;
  engine::Quaternion start_local_rotation_ = engine::Quaternion::Identity();
  float depth_ = 0.0f;
  float depth_velocity_ = 0.0f;
  float depth_input_ = 0.0f;
  float yaw_ = 0.0f;
  float turn_velocity_ = 0.0f;
  float turn_input_ = 0.0f;
  bool heading_aligned_ = false;
  bool depth_aligned_ = false;
  bool on_floor_ = false;
  float hold_timer_ = 0.0f;
  bool follow_target_ = false;
  engine::Vector3 last_world_position_;
};

}  // namespace cindral
