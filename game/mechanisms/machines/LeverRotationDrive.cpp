/*
 * Turns the positions of two levers into a target angle and eases a driven transform towards it
 * over the following frames. OnLeverSegment picks the target, raises the matching event, informs
 * the lift and enables the component; Update then moves current_angle_ until it is close enough
 * and disables the component again. Both angles are offsets from the rotations captured in Start,
 * so Start has to run before a tilt is chosen.
 */
#include "game/mechanisms/machines/LeverRotationDrive.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/audio/AudioManager.h"

namespace cindral {

// Builds the pose from the captured start rotation each time, so rounding errors do not pile up
// over many tilts. With axis (0, 0, 1) and angle 30 the Euler part is (0, 0, 30).
engine::Quaternion LeverRotationDrive::Turned(const engine::Quaternion& start,
                                              const engine::Vector3& axis, float angle) {
  return start * engine::Quaternion::Euler(axis * angle);
}

void LeverRotationDrive::Start() {
  if (engine::Transform* driven = driven_transform_.Get())
    driven_start_rotation_ = driven->Rotation();
  if (engine::Transform* indicator = indicator_transform_.Get())
    indicator_start_rotation_ = indicator->Rotation();
  SetEnabled(false);
}

void LeverRotationDrive::OnEnable() {
  SaveableBehaviour::OnEnable();
  input_.SetOwnerActive(true);
}

void LeverRotationDrive::OnDisable() {
  SaveableBehaviour::OnDisable();
  // The wish for the block outlives this call, so a drive enabled again in mid-move takes the
  // block back.
  input_.SetOwnerActive(false);
}

void LeverRotationDrive::OnDestroy() {
  input_.Release();
  SaveableBehaviour::OnDestroy();
}

void LeverRotationDrive::OnLeverSegment() {
  PuzzleItemRotateBetweenPointsWithSegments* first = first_lever_.Get();
  PuzzleItemRotateBetweenPointsWithSegments* second = second_lever_.Get();
  if (first == nullptr || second == nullptr) {
    engine::Log::Error("LeverRotationDrive: both levers are needed to choose a tilt", this);
    return;
  }
  int a = first->GetNearestSegment();
  int b = second->GetNearestSegment();
  bool forward = false;
  if (a == 2 && b == 0) {
    target_angle_ = tilt_amount_;
    StartedTiltingBack.Invoke(this, engine::EventArgs{});
  } else if (a == 0 && b == 2) {
    target_angle_ = -tilt_amount_;
    StartedTiltingForward.Invoke(this, engine::EventArgs{});
    forward = true;
  } else if (a == 1 && b == 1) {
    target_angle_ = 0.0f;
    StartedTiltingStraight.Invoke(this, engine::EventArgs{});
  }
  // The event is already raised here, so repeating a reached pair is announced without motion or
  // sound. A pair outside the three branches, such as 2 and 2, keeps the old target and ends here
  // if the drive is at rest.
  if (std::fabs(current_angle_ - target_angle_) <= 0.1f) return;

  // Each start ramps from zero: at the default 70 degrees per second per second, the limit of 180
  // is reached after about 2.6 s.
  current_speed_limit_ = 0.0f;
  if (engine::Transform* indicator = indicator_transform_.Get())
    indicator->SetRotation(Turned(indicator_start_rotation_, indicator_axis_, target_angle_));
  if (SubmarineLift* lift = lift_.Get()) {
    lift->SetIsTiltedForward(forward);
  } else {
    engine::Log::Error("LeverRotationDrive: there is no lift to tell of the tilt", this);
  }
  if (!silent_) {
    // With a tilt of 30 the threshold is 45: 0 to 30 is a small move, 30 to -30 covers 60 and is a
    // large one.
    float d = std::fabs(engine::Mathf::DeltaAngle(current_angle_, target_angle_));
    const AudioEventReference& sound =
        d > tilt_amount_ + 0.5f * tilt_amount_ ? large_move_sound_ : small_move_sound_;
    AudioManager* audio = AudioManager::Instance();
    if (sound.IsValid() && audio != nullptr) audio->PlayAttached(sound, nullptr);
  }
  input_.Want();
  SetEnabled(true);
}

void LeverRotationDrive::Update() {
  if (std::fabs(current_angle_ - target_angle_) <= 0.1f) {
    // Writes the exact target, because current_angle_ may still be up to 0.1 off.
    PlaceDriven(target_angle_);
    input_.Release();
    SetEnabled(false);
    return;
  }
  float dt = engine::Time::DeltaTime();
  if (current_speed_limit_ < speed_limit_) current_speed_limit_ += dt * speed_ramp_;
  current_angle_ = engine::Mathf::SmoothDamp(current_angle_, target_angle_, smoothing_velocity_,
                                             smooth_time_, current_speed_limit_, dt);
  PlaceDriven(current_angle_);
}

void LeverRotationDrive::PlaceDriven(float angle) {
  if (engine::Transform* driven = driven_transform_.Get())
    driven->SetRotation(Turned(driven_start_rotation_, driven_axis_, angle));
}

// Leaves the enabled state alone: with both angles at zero, a running Update takes its arrival
// branch on the next call and releases the input there. The silence lasts for later tilts too.
void LeverRotationDrive::ResetPose(bool silent) {
  if (engine::Transform* driven = driven_transform_.Get()) driven->SetRotation(driven_start_rotation_);
  if (engine::Transform* indicator = indicator_transform_.Get())
    indicator->SetRotation(indicator_start_rotation_);
  current_angle_ = 0.0f;
  target_angle_ = 0.0f;
  silent_ = silent;
  if (SubmarineLift* lift = lift_.Get()) lift->SetIsTiltedForward(false);
  for (PuzzleItemRotateBetweenPointsWithSegments* lever : {first_lever_.Get(), second_lever_.Get()})
    if (lever != nullptr) lever->SetAngle(0.0f);
}

void LeverRotationDrive::ApplyLeversImmediately() {
  // Has to be set before OnLeverSegment, which decides about the sound.
  silent_ = true;
  OnLeverSegment();
  current_angle_ = target_angle_;
  // Snaps, gives the input back and goes to sleep.
  Update();
  silent_ = false;
}

void LeverRotationDrive::RegisterType(engine::TypeBuilder<LeverRotationDrive>& t) {
  using C = LeverRotationDrive;
  t.Base<SaveableBehaviour>()
      .Field("DrivenTransform", &C::driven_transform_)
      .Field("IndicatorTransform", &C::indicator_transform_)
      .Field("Lift", &C::lift_)
      .Field("DrivenAxis", &C::driven_axis_)
      .Field("IndicatorAxis", &C::indicator_axis_)
      .Field("TiltAmount", &C::tilt_amount_)
      .Field("FirstLever", &C::first_lever_)
      .Field("SecondLever", &C::second_lever_)
      .Field("SmallMoveSound", &C::small_move_sound_)
      .Field("LargeMoveSound", &C::large_move_sound_)
      .Field("SpeedLimit", &C::speed_limit_)
      .Field("SpeedRamp", &C::speed_ramp_)
      .Field("SmoothTime", &C::smooth_time_)
      .Message("OnLeverSegment", &C::OnLeverSegment)
      .Message("ResetPose", &C::ResetPose)
      .Message("ApplyLeversImmediately", &C::ApplyLeversImmediately);
}

}  // namespace cindral
