#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/mechanisms/machines/SubmarineLift.h"
#include "game/nodes/InputBlockHold.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Tilts an object to -TiltAmount, 0 or +TiltAmount as two three-position levers choose: the
// indicator jumps to the chosen angle, the driven object eases to it with a smoothing whose
// speed limit grows while it moves. The player's input is blocked while the driven object
// moves, and the lift learns whether the forward tilt is chosen. The update runs only while a
// tilt is in progress.
class LeverRotationDrive : public SaveableBehaviour {
 public:
  // "Started Tilting Forward", "Started Tilting Back", "Started Tilting Straight".
  engine::Event<engine::EventArgs> StartedTiltingForward;
  engine::Event<engine::EventArgs> StartedTiltingBack;
  engine::Event<engine::EventArgs> StartedTiltingStraight;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // Level graph calls.
  void OnLeverSegment();
  void ResetPose(bool silent);
  void ApplyLeversImmediately();

  float CurrentAngle() const { return current_angle_; }
  float TargetAngle() const { return target_angle_; }
  bool InputBlocked() const { return input_.IsWanted(); }
  bool Silent() const { return silent_; }

  void SetTransforms(engine::Transform* driven, engine::Transform* indicator) {
    driven_transform_ = driven;
    indicator_transform_ = indicator;
  }
  void SetLift(SubmarineLift* lift) { lift_ = lift; }
  void SetLevers(PuzzleItemRotateBetweenPointsWithSegments* first,
                 PuzzleItemRotateBetweenPointsWithSegments* second) {
    first_lever_ = first;
    second_lever_ = second;
  }
  void SetTiltAmount(float amount) { tilt_amount_ = amount; }
  void SetSounds(const AudioEventReference& small, const AudioEventReference& large) {
    small_move_sound_ = small;
    large_move_sound_ = large;
  }

  static void DescribeSockets(engine::NodeAdapter<LeverRotationDrive>& a) {
    a.Raises("Started Tilting Forward", &LeverRotationDrive::StartedTiltingForward)
        .Raises("Started Tilting Back", &LeverRotationDrive::StartedTiltingBack)
        .Raises("Started Tilting Straight", &LeverRotationDrive::StartedTiltingStraight);
  }

  static void RegisterType(engine::TypeBuilder<LeverRotationDrive>& t);

 private:
  static engine::Quaternion Turned(const engine::Quaternion& start, const engine::Vector3& axis,
                                   float angle);
  void PlaceDriven(float angle);

  engine::Ref<engine::Transform> driven_transform_;
  engine::Ref<engine::Transform> indicator_transform_;
  engine::Ref<SubmarineLift> lift_;
  engine::Vector3 driven_axis_{0.0f, 0.0f, 1.0f};
  engine::Vector3 indicator_axis_{0.0f, 0.0f, 1.0f};
  float tilt_amount_ = 30.0f;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> first_lever_;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> second_lever_;
  AudioEventReference small_move_sound_;
  AudioEventReference large_move_sound_;
  float speed_limit_ = 180.0f;
  float speed_ramp_ = 70.0f;
  float smooth_time_ = 0.8f;

  float current_angle_ = 0.0f;
  float target_angle_ = 0.0f;
  float smoothing_velocity_ = 0.0f;
  float current_speed_limit_ = 0.0f;
  bool silent_ = false;
  engine::Quaternion driven_start_rotation_ = engine::Quaternion::Identity();
  engine::Quaternion indicator_start_rotation_ = engine::Quaternion::Identity();
  // The one unit of the controller's input block, held while a tilt moves; given back on
  // arrival and whenever the drive is disabled or destroyed mid-move.
  InputBlockHold input_;
};

}  // namespace cindral
