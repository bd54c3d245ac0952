#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/camera/CameraPath.h"

namespace cindral {

class CameraController;

// The camera's motion along a camera path: a steered velocity that follows the curve, then a
// braking approach to the destination face's pose, with a rate-limited rotation and field-of-
// view easing. The camera driver calls Step once per frame of a spline move.
class CameraTransition : public engine::Behaviour {
 public:
  using PointMap = std::function<engine::Vector3(const engine::Vector3&)>;
  using RotationMap = std::function<engine::Quaternion(const engine::Quaternion&)>;

  static constexpr int kIdle = 0;
  static constexpr int kFollowingPath = 1;
  static constexpr int kFinalApproach = 2;

  void Awake() override;

  void Begin(CameraPath* path, engine::Camera* target_view, float speed_factor);
  // One frame; true once the move is done (or when there is no path).
  bool Step();
  // After the space the camera moves in was swapped for a scaled copy (zoom views).
  void Remap(const PointMap& point_map, const RotationMap& rotation_map, float scale);
  void ResetSpaceScale() { space_scale_ = 1.0f; }

  const engine::Vector3& TargetPosition() const { return target_position_; }
  const engine::Quaternion& TargetRotation() const { return target_rotation_; }
  float SpeedFactor() const { return speed_factor_; }
  void SetSpeedFactor(float factor) { speed_factor_ = factor; }
  float SpaceScale() const { return space_scale_; }
  int State() const { return state_; }
  const engine::Vector3& Velocity() const { return velocity_; }
  CameraPath* Path() const { return path_.Get(); }

  // Motion settings as used: the path's settings asset when it has one, else the transition's
  // own, scaled by the speed factor and the space scale.
  float MaxSpeed() const;
  float Acceleration() const;
  float VelocityTurnRate() const;
  float FinalApproachDamping() const;
  float MaxAngularSpeed() const;
  float AngularAcceleration() const;
  float RotationDamping() const;
  float AngularRampTime() const;
  float SettleSpeed() const;
  float SettleAngularSpeed() const;
  float AngularSpeedRetention() const;
  float FinalPoseLeadTime() const;
  float PathReachTime() const;
  float LookAheadTime() const;
  float FieldOfViewSpeed() const;

  void SetMaxSpeed(float speed) { max_speed_ = speed; }
  void SetAcceleration(float acceleration) { acceleration_ = acceleration; }

  static void RegisterType(engine::TypeBuilder<CameraTransition>& t);

 private:
  float Setting(float CameraTransitionSettings::*field, float own) const;
  bool StepPath();
  bool StepFinalApproach();
  // The camera's rotation for this frame toward wanted, allowing extra degrees while braking.
  engine::Quaternion RotationStep(const engine::Quaternion& wanted, float allowance);
  void EaseFieldOfView();
  engine::Vector3 PathUp() const;

  float max_speed_ = 30.0f;
  float acceleration_ = 20.0f;
  float velocity_turn_rate_ = 360.0f;
  float final_approach_damping_ = 0.1f;
  float max_angular_speed_ = 360.0f;
  float angular_acceleration_ = 360.0f;
  float rotation_damping_ = 0.1f;
  float angular_ramp_time_ = 4.0f;
  float settle_speed_ = 1.0f;
  float settle_angular_speed_ = 1.0f;
  float angular_speed_retention_ = 0.99f;
  float final_pose_lead_time_ = 1.0f;
  float path_reach_time_ = 0.2f;
  float look_ahead_time_ = 1.0f;
  float field_of_view_speed_ = 3.0f;

  int state_ = kIdle;
  engine::Vector3 velocity_;
  // Rotation per second, as an angle (degrees) about an axis.
  float angular_speed_ = 0.0f;
  engine::Vector3 angular_axis_ = engine::Vector3::Up();
  engine::Ref<CameraPath> path_;
  engine::Ref<engine::Camera> target_view_;
  engine::Vector3 target_position_;
  engine::Quaternion target_rotation_ = engine::Quaternion::Identity();
  engine::Ref<engine::Transform> end_point_;
  float speed_factor_ = 1.0f;
  float start_time_ = 0.0f;
  float space_scale_ = 1.0f;
  engine::Ref<CameraController> driver_;
  float min_angular_speed_ = 5.0f;
  float time_to_stop_ = 0.0f;
  float braking_time_ = 0.0f;
  bool braking_ = false;
};

}  // namespace cindral
