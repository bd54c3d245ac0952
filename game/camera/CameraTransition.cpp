/*
 * Flies a camera along a path and settles it on the pose of a target view. Begin resets the motion
 * and stores a goal; each Step then moves one frame, first with StepPath, which steers a velocity
 * toward points on the curve, then with StepFinalApproach, which brakes onto the goal. Both share
 * velocity_, target_position_ and target_rotation_, and both turn the camera through RotationStep,
 * which carries an angular speed from frame to frame. Settings are read anew through Setting, so a
 * change of speed factor or scale takes effect in the middle of a move.
 */
#include "game/camera/CameraTransition.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/CameraLimitsPitchAndRadial.h"
#include "game/camera/CameraLimitsRadial.h"
#include "game/core/GeometryUtil.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void CameraTransition::Awake() { driver_ = GetComponent<CameraController>(); }

// Picks one member through a pointer to member. The choice is made for the asset as a whole: a
// field left untouched in it still wins over the transition's own value, with the asset's default.
float CameraTransition::Setting(float CameraTransitionSettings::*field, float own) const {
  const CameraPath* path = path_.Get();
  const CameraTransitionSettings* settings = path != nullptr ? path->Settings() : nullptr;
  return settings != nullptr ? settings->*field : own;
}

// Distances per second grow with both factors: 30 at speed factor 2 in a space scaled by 10 gives
// 600. Angles and durations leave out the space scale.
float CameraTransition::MaxSpeed() const {
  return Setting(&CameraTransitionSettings::max_speed, max_speed_) * speed_factor_ * space_scale_;
}
float CameraTransition::Acceleration() const {
  return Setting(&CameraTransitionSettings::acceleration, acceleration_) * speed_factor_ *
         space_scale_;
}
float CameraTransition::VelocityTurnRate() const {
  return Setting(&CameraTransitionSettings::velocity_turn_rate, velocity_turn_rate_);
}
float CameraTransition::FinalApproachDamping() const {
  return Setting(&CameraTransitionSettings::final_approach_damping, final_approach_damping_) *
         speed_factor_;
}
float CameraTransition::MaxAngularSpeed() const {
  return Setting(&CameraTransitionSettings::max_angular_speed, max_angular_speed_) * speed_factor_;
}
float CameraTransition::AngularAcceleration() const {
  return Setting(&CameraTransitionSettings::angular_acceleration, angular_acceleration_) *
         speed_factor_;
}
float CameraTransition::RotationDamping() const {
  return Setting(&CameraTransitionSettings::rotation_damping, rotation_damping_) * speed_factor_;
}
// A duration, so the speed factor divides it: 4 seconds at factor 2 become 2.
float CameraTransition::AngularRampTime() const {
  return Setting(&CameraTransitionSettings::angular_ramp_time, angular_ramp_time_) / speed_factor_;
}
float CameraTransition::SettleSpeed() const {
  return Setting(&CameraTransitionSettings::settle_speed, settle_speed_) * speed_factor_ *
         space_scale_;
}
float CameraTransition::SettleAngularSpeed() const {
  return Setting(&CameraTransitionSettings::settle_angular_speed, settle_angular_speed_) *
         speed_factor_;
}
float CameraTransition::AngularSpeedRetention() const {
  return Setting(&CameraTransitionSettings::angular_speed_retention, angular_speed_retention_);
}
float CameraTransition::FinalPoseLeadTime() const {
  return Setting(&CameraTransitionSettings::final_pose_lead_time, final_pose_lead_time_);
}
float CameraTransition::PathReachTime() const {
  return Setting(&CameraTransitionSettings::path_reach_time, path_reach_time_);
}
float CameraTransition::LookAheadTime() const {
  return Setting(&CameraTransitionSettings::look_ahead_time, look_ahead_time_);
}
float CameraTransition::FieldOfViewSpeed() const {
  return Setting(&CameraTransitionSettings::field_of_view_speed, field_of_view_speed_) *
         speed_factor_;
}

// Starts the move from rest. space_scale_ is left as it is, since Remap builds it up across swaps
// and ResetSpaceScale clears it.
void CameraTransition::Begin(CameraPath* path, engine::Camera* target_view, float speed_factor) {
  path_ = path;
  target_view_ = target_view;
  velocity_ = Vector3::Zero();
  angular_speed_ = 0.0f;
  speed_factor_ = speed_factor;
  start_time_ = engine::Time::CurrentTime();
  end_point_ = path != nullptr ? path->EndPoint() : nullptr;
  braking_ = false;
  time_to_stop_ = 0.0f;
  braking_time_ = 0.0f;
  // A first goal, taken from the view itself. StepPath replaces it near the end of the path when
  // the view has camera limits; without them the final approach heads for this pose.
  if (target_view != nullptr) {
    target_position_ = target_view->GetTransform()->Position();
    target_rotation_ = target_view->GetTransform()->Rotation();
  }
  state_ = kFollowingPath;
}

bool CameraTransition::Step() {
  if (path_.Get() == nullptr) {
    state_ = kIdle;
    return true;
  }
  switch (state_) {
    case kFollowingPath:
      // The final approach begins with the next Step, so the camera moves once per frame at most.
      if (StepPath()) state_ = kFinalApproach;
      return false;
    case kFinalApproach:
      if (StepFinalApproach()) {
        state_ = kIdle;
        return true;
      }
      return false;
    // Reached by a Step after the move has ended. The path is held until then, so Path() still
    // returns it right after the arrival.
    default:
      path_.Reset();
      return true;
  }
}

Vector3 CameraTransition::PathUp() const {
  const CameraPath* path = path_.Get();
  return path != nullptr ? path->Up() : Vector3::Up();
}

bool CameraTransition::StepPath() {
  engine::Transform* camera = GetTransform();
  CameraPath* path = path_.Get();
  float dt = engine::Time::DeltaTime();
  float max_speed = MaxSpeed();
  float speed = velocity_.Magnitude();
  // The curve is probed ahead by time, so both distances follow the speed limit: 30 units per
  // second with 0.2 seconds give a reach of 6, and a look-ahead time of 1 second gives 30.
  float reach = max_speed * PathReachTime();
  float look_ahead_distance = max_speed * LookAheadTime();

  Vector3 position = camera->Position();
  Vector3 target = position;
  Vector3 look_ahead;
  bool done = path->Advance(target, look_ahead, speed * dt, reach, look_ahead_distance);

  // A camera sitting exactly on the path point gives the steering no direction and would never
  // set off: the point is put one reach ahead, where a camera coming from within reach of the
  // curve would find it.
  if ((target - position).SqrMagnitude() < 1e-10f)
    done = path->Advance(target, look_ahead, reach, reach, look_ahead_distance) || done;

  // Steering toward the path point.
  Vector3 desired = (target - position).Normalized() * max_speed;
  // A camera at rest has no direction to turn from, so it heads straight for the path point.
  Vector3 direction = speed > 0.0f ? velocity_ / speed : desired.Normalized();
  // The flight direction bends by a limited angle: 360 degrees per second allow 6 degrees in a
  // frame of 1/60 second. The limit is passed in radians, hence the conversion.
  Vector3 turned = Vector3::RotateTowards(direction, desired.Normalized(),
                                          VelocityTurnRate() * dt * Mathf::Deg2Rad, 0.0f);
  if (speed > 0.0f && desired.Magnitude() > 0.0f && Vector3::Dot(turned, desired) < 0.0f)
    engine::Log::Error("Camera transition: the velocity turned away from the path", this);
  // An acceleration of 20 reaches a speed of 30 in 1.5 seconds. The outer Min matters when the
  // limit drops during a move, for instance through SetSpeedFactor: the speed is then cut at once
  // instead of eased down.
  speed =
      Mathf::Min(Mathf::MoveTowards(speed, desired.Magnitude(), Acceleration() * dt), max_speed);
  velocity_ = turned * speed;
  Vector3 next = position + velocity_ * dt;

  Quaternion wanted = Quaternion::LookRotation(look_ahead - next, PathUp());

  // Over the last stretch the view turns from the look-ahead point to the final pose. The stretch
  // is measured in time: at speed 30 with a lead of 1 second it starts 30 units before the end.
  // The goal is refreshed on these frames, and StepFinalApproach aims at the last one.
  float lead = speed * FinalPoseLeadTime();
  if (path->DistanceToEnd() < lead) {
    engine::Camera* view = target_view_.Get();
    CameraLimits* limits = view != nullptr ? view->GetComponent<CameraLimits>() : nullptr;
    if (limits == nullptr) {
      engine::Log::Error("Camera transition: the target view has no camera limits", this);
    } else {
      // An explicit end point comes first, whatever LookBack says, and is read each frame so that
      // the goal follows it if it moves.
      if (engine::Transform* end = end_point_.Get()) {
        target_position_ = end->Position();
        target_rotation_ = end->Rotation();
        limits->GetEntryPose(target_position_, target_rotation_, false);
      } else if (path->LookBack()) {
        Vector3 pivot = limits->Pivot() != nullptr ? limits->Pivot()->Position()
                                                   : view->GetTransform()->Position();
        bool radial = dynamic_cast<CameraLimitsRadial*>(limits) != nullptr ||
                      dynamic_cast<CameraLimitsPitchAndRadial*>(limits) != nullptr;
        if (radial) {
          // Projects the camera onto the sphere around the pivot: with radius 6 and the camera 12
          // away, the goal lies halfway to the pivot.
          target_position_ = pivot + (next - pivot).Normalized() * limits->Radius();
        } else {
          // Follows the line of flight for two radii to find where it crosses the sphere. A camera
          // moving inside the sphere crosses the surface once within that length; with no crossing
          // or two, the far end of the segment is used.
          Vector3 far = next + velocity_.Normalized() * 2.0f * limits->Radius();
          std::vector<Vector3> hits =
              GeometryUtil::SegmentSphereIntersections(next, far, pivot, limits->Radius());
          target_position_ = hits.size() == 1 ? hits[0] : far;
        }
        target_rotation_ = camera->Rotation();
        limits->GetEntryPose(target_position_, target_rotation_, false);
      } else {
        Vector3 pivot = limits->Pivot() != nullptr ? limits->Pivot()->Position()
                                                   : view->GetTransform()->Position();
        target_rotation_ = Quaternion::LookRotation(pivot - next, PathUp());
        limits->GetEntryPoseKeepingHeading(target_position_, target_rotation_, true);
      }
      // Grows from 0 at the start of the stretch to 1 at the path's end: with a lead of 30 and 7.5
      // still to go, the final pose has a weight of 0.75.
      float blend = lead > 0.0f ? 1.0f - path->DistanceToEnd() / lead : 1.0f;
      wanted = Quaternion::Lerp(wanted, target_rotation_, blend);
    }
  }

  camera->SetPosition(next);
  camera->SetRotation(RotationStep(wanted, 0.0f));
  EaseFieldOfView();
  return done;
}

bool CameraTransition::StepFinalApproach() {
  engine::Transform* camera = GetTransform();
  float dt = engine::Time::DeltaTime();
  Vector3 position = camera->Position();
  Vector3 goal = target_position_;
  float speed = velocity_.Magnitude();
  float distance = (goal - position).Magnitude();
  float acceleration = Acceleration();

  if (distance > 0.0f) {
    Vector3 to_goal = (goal - position) / distance;
    Vector3 direction = speed > 0.0f ? velocity_ / speed : to_goal;
    direction = Vector3::RotateTowards(direction, to_goal,
                                       AngularAcceleration() * dt * Mathf::Deg2Rad, 0.0f);
    // Braking starts when the stopping distance, v * v / (2 * a), no longer fits in what is left
    // after this frame. At speed 30 and acceleration 20 that distance is 22.5. Once begun, braking
    // stays on until the next Begin.
    if (braking_ ||
        (acceleration > 0.0f && speed * speed / (2.0f * acceleration) > distance - speed * dt)) {
      // Uses the constant deceleration that ends exactly at the goal, not Acceleration(): speed 20
      // with 10 units left needs 20 per second squared. It is worked out again each frame from the
      // distance left.
      speed = Mathf::MoveTowards(speed, 0.0f, dt * speed * speed / (2.0f * distance));
      if (!braking_) {
        braking_ = true;
        // A steady slowdown to zero averages half the speed, so 10 units at speed 20 take 1
        // second.
        time_to_stop_ = distance / (0.5f * speed);
        braking_time_ = dt;
      }
    }
    velocity_ = direction * speed;
    if (braking_) {
      // Damping covers a share of the remaining distance. When that move is shorter than the
      // braking one it replaces the velocity, so the landing is soft and the next frame goes on
      // from the lower speed.
      Vector3 blended = Vector3::Lerp(position, goal, MathUtil::Damp(FinalApproachDamping()));
      if (dt > 0.0f && (blended - position).Magnitude() < (velocity_ * dt).Magnitude())
        velocity_ = (blended - position) / dt;
    }
  } else {
    velocity_ = Vector3::Zero();
  }

  Vector3 next = position + velocity_ * dt;
  float rotation_allowance = 0.0f;
  float position_allowance = 0.0f;
  // Damping alone gets closer by ever smaller steps. These minimum steps grow from nothing to the
  // full settle speeds over the estimated braking time, so that the approach comes to an end.
  if (braking_) {
    float k = time_to_stop_ > 0.0f ? Mathf::Clamp01(braking_time_ / time_to_stop_) : 1.0f;
    rotation_allowance = k * SettleAngularSpeed() * dt;
    position_allowance = k * SettleSpeed() * dt;
  }
  float moved = (next - position).Magnitude();
  if (moved < position_allowance) next = Vector3::MoveTowards(position, goal, SettleSpeed() * dt);
  // A step within the allowance that brings the camera no closer puts it on the goal, so the
  // approach cannot stall just short of it.
  if (moved <= position_allowance && (next - goal).Magnitude() >= (position - goal).Magnitude())
    next = goal;

  camera->SetPosition(next);
  camera->SetRotation(RotationStep(target_rotation_, rotation_allowance));
  EaseFieldOfView();
  // This also counts frames before braking, which has no effect because the start of braking sets
  // the time anew.
  braking_time_ += dt;
  return CameraController::IsAtPose(camera, false, target_position_, target_rotation_);
}

// Computes two candidate turns, a physical one with limited acceleration and speed and a damped
// one, and takes the physical one as long as it is the smaller. A turn thus gathers speed
// gradually and fades out by damping. Either way the speed and axis are stored for the next frame.
Quaternion CameraTransition::RotationStep(const Quaternion& wanted, float allowance) {
  engine::Transform* camera = GetTransform();
  float dt = engine::Time::DeltaTime();
  Quaternion current = camera->Rotation();
  float remaining = Quaternion::Angle(current, wanted);
  // The angular speeds below are divided by dt, so a frame without time must leave here.
  if (dt <= 0.0f) return current;

  // Physical step: last frame's angular velocity, turned toward the rest of the rotation by at
  // most the angular acceleration, capped by the ramped angular speed.
  Quaternion step = Quaternion::AngleAxis(
      angular_speed_ * dt * MathUtil::Damp(AngularSpeedRetention()), angular_axis_);
  // The rotation that leads from current to wanted when applied on the left, in the same form as
  // step, so the two can be compared.
  Quaternion full = wanted * Quaternion::Inverse(current);
  float turn = AngularAcceleration() * dt * dt;
  // Both formulas agree at a dt of 1/30, where the exponent is 1 and an acceleration of 360 gives
  // 0.4 degrees. At 1/60 the exponent is 0.5, so this one gives 6 degrees where the plain one
  // gives 0.1.
  if (engine::Application::TargetFrameRate() == 60)
    turn = AngularAcceleration() * Mathf::Pow(dt * dt, 30.0f * dt);
  step = Quaternion::RotateTowards(step, full, turn);
  float ramp = AngularRampTime();
  // The speed limit opens up with the time since Begin: from 5 to 360 degrees per second over 4
  // seconds, it stands at 182.5 after 2 seconds.
  float limit_speed =
      Mathf::Lerp(min_angular_speed_, MaxAngularSpeed(),
                  ramp > 0.0f ? (engine::Time::CurrentTime() - start_time_) / ramp : 1.0f);
  float step_angle = 0.0f;
  Vector3 step_axis;
  step.ToAngleAxis(step_angle, step_axis);
  // A turn of 270 degrees about an axis is the same as 90 about the opposite one. The short form
  // is needed for the cap and for the comparison with remaining.
  if (step_angle > 180.0f) {
    step_angle = 360.0f - step_angle;
    step_axis = -step_axis;
  }
  if (step_angle > limit_speed * dt) {
    step_angle = limit_speed * dt;
    step = Quaternion::AngleAxis(step_angle, step_axis);
  }
  Quaternion physical = step * current;
  float f = step_angle;

  // Damped step.
  Quaternion damped = Quaternion::Lerp(current, wanted, MathUtil::Damp(RotationDamping()));
  float m = Quaternion::Angle(current, damped);

  Quaternion result;
  // The physical step must not pass the wanted rotation, and must leave at least as much to turn
  // as the damped one. A physical step of zero with rotation still left is refused, or the camera
  // would never start turning.
  if (m <= remaining && f <= remaining &&
      Quaternion::Angle(wanted, damped) <= Quaternion::Angle(wanted, physical) &&
      !(remaining > 0.0f && f == 0.0f)) {
    result = physical;
    angular_speed_ = f / dt;
    angular_axis_ = step_axis;
  } else {
    if (m > remaining) engine::Log::Error("Camera transition: the rotation overshot", this);
    // The allowance is a minimum turn: it finishes the rotation if it covers the rest, replaces
    // the damped step if it is larger, and otherwise changes nothing.
    if (allowance > remaining) {
      result = wanted;
    } else if (allowance > m) {
      result = Quaternion::RotateTowards(current, wanted, allowance);
    } else {
      result = damped;
    }
    float angle = 0.0f;
    Vector3 axis;
    (damped * Quaternion::Inverse(current)).ToAngleAxis(angle, axis);
    // m already measures the short way round, so only the axis has to be flipped to match it.
    if (angle > 180.0f) axis = -axis;
    angular_speed_ = m / dt;
    angular_axis_ = axis;
  }
  // Keeps the forward direction alone and takes the roll from PathUp, so roll from the single
  // steps cannot build up.
  return Quaternion::LookRotation(result * Vector3::Forward(), PathUp());
}

// Changes at a constant rate, apart from the movement: at 3 degrees per second, going from 60 to
// 45 takes 5 seconds.
void CameraTransition::EaseFieldOfView() {
  engine::Camera* view = target_view_.Get();
  engine::Camera* own = GetComponent<engine::Camera>();
  if (view == nullptr || own == nullptr) return;
  own->SetFieldOfView(Mathf::MoveTowards(own->FieldOfView(), view->FieldOfView(),
                                         FieldOfViewSpeed() * engine::Time::DeltaTime()));
}

// Carries a running move over into the new space. Call it once per swap, because the scale is
// multiplied in: a swap by 10 followed by one by 0.1 ends at 1 again.
void CameraTransition::Remap(const PointMap& point_map, const RotationMap& rotation_map,
                             float scale) {
  space_scale_ *= scale;
  // A velocity has no place, so point_map, which may shift points, does not suit it. Mapping the
  // identity yields the bare rotation between the two spaces.
  velocity_ = (rotation_map(Quaternion::Identity()) * velocity_) * scale;
  target_rotation_ = rotation_map(target_rotation_);
  target_position_ = point_map(target_position_);
  if (CameraPath* path = path_.Get()) path->Rescale(scale);
}

void CameraTransition::RegisterType(engine::TypeBuilder<CameraTransition>& t) {
  using C = CameraTransition;
  // MinAngularSpeed has no counterpart in the settings asset, so a path cannot override it.
  t.Base<engine::Behaviour>()
      .Field("MaxSpeed", &C::max_speed_)
      .Field("Acceleration", &C::acceleration_)
      .Field("VelocityTurnRate", &C::velocity_turn_rate_)
      .Field("FinalApproachDamping", &C::final_approach_damping_)
      .Field("MaxAngularSpeed", &C::max_angular_speed_)
      .Field("AngularAcceleration", &C::angular_acceleration_)
      .Field("RotationDamping", &C::rotation_damping_)
      .Field("AngularRampTime", &C::angular_ramp_time_)
      .Field("SettleSpeed", &C::settle_speed_)
      .Field("SettleAngularSpeed", &C::settle_angular_speed_)
      .Field("AngularSpeedRetention", &C::angular_speed_retention_)
      .Field("FinalPoseLeadTime", &C::final_pose_lead_time_)
      .Field("PathReachTime", &C::path_reach_time_)
      .Field("LookAheadTime", &C::look_ahead_time_)
      .Field("FieldOfViewSpeed", &C::field_of_view_speed_)
      .Field("MinAngularSpeed", &C::min_angular_speed_);
}

}  // namespace cindral
