/*
 * Steers a submarine with two damped velocities, one for depth and one for heading, and detects
 * when it has been held on a target. Each active frame turns a control position, or the distance
 * to the target once follow_target_ is set, into an input, then into a velocity and a pose. The
 * solve check reads the inputs and pose of that same frame, so it has to run after both movements.
 * The motor comes last and draws its volume and pitch from the resulting speeds.
 */
#include "game/puzzles/families/PuzzleItemSubmarineHologram.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/core/CindralController.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

namespace {

// a / b, or 0 where b leaves nothing to divide by (a zero setting or a frame without time).
float Ratio(float a, float b) { return b > 0.0f ? a / b : 0.0f; }

}  // namespace

// Depth is kept as an offset from the submarine's starting local position. Setting depth_ here
// does not move anything yet; the submarine takes up its start depth in the first active
// UpdateDepth.
void PuzzleItemSubmarineHologram::Start() {
  PuzzleItem::Start();
  if (engine::Transform* submarine = submarine_.Get()) {
    start_local_position_ = submarine->LocalPosition();
    start_local_rotation_ = submarine->LocalRotation();
    // Gives the solved motor sound a first point to measure movement from.
    last_world_position_ = submarine->Position();
  } else {
    engine::Log::Error("PuzzleItemSubmarineHologram: there is no submarine to move; it stays still",
                       this);
  }
  // The volume starts at 0, so the motor fades in rather than starting at whatever level its
  // source had.
  if (AudioEventSource* motor = motor_audio_.Get()) motor->SetVolume(0.0f);
  depth_ = start_depth_;
}

void PuzzleItemSubmarineHologram::LoadState(const SavedState& state, int version) {
  // The base goes first, because IsSolved below depends on the state it restores.
  PuzzleItem::LoadState(state, version);
  // Its depth and heading are not saved: solved, it homes in on the target again, where
  // steered by the controls it would drift off from what the solve showed.
  follow_target_ = IsSolved();
}

// Without a goggles controller this is false, so the hologram cannot be solved and its unsolved
// motor stays silent.
bool PuzzleItemSubmarineHologram::EyepieceOn() const {
  GogglesController* goggles = GogglesController::Instance();
  return goggles != nullptr && goggles->IsActive();
}

void PuzzleItemSubmarineHologram::Update() {
  float dt = engine::Time::DeltaTime();
  if (IsActive() && submarine_.Get() != nullptr) {
    UpdateTurning(dt);
    UpdateDepth(dt);
    UpdateMarker();
    if (!IsSolved()) UpdateSolving(dt);
  }
  // Runs even when the item is inactive or has no submarine, so that a sound already playing can
  // fade out and stop.
  UpdateMotor(dt);
}

void PuzzleItemSubmarineHologram::UpdateTurning(float dt) {
  PuzzleItemFreeRotateBetweenPoints* dial = turn_dial_.Get();
  if (dial == nullptr) return;
  if (follow_target_) {
    // A missing target counts as no error: nothing pushes any more and the damping lets the
    // remaining spin die away.
    engine::Transform* target = target_.Get();
    // The shortest way round: raw Euler angles jump by 360 at the seam.
    float error = target != nullptr
                      ? engine::Mathf::DeltaAngle(submarine_.Get()->Rotation().EulerAngles().y,
                                                  target->Rotation().EulerAngles().y)
                      : 0.0f;
    turn_input_ = dt * turn_follow_gain_ * error;
  } else {
    // The dial's share of its range sets the turn input, and its sign the direction. With a range
    // of 90, an angle of 9 gives 9 / 90 * 17 = 1.7, well over the calm limit of 0.5. A range of 0
    // gives no input.
    turn_input_ = dial->MaxAngle() != 0.0f
                      ? dial->TotalAngle() / dial->MaxAngle() * turn_acceleration_
                      : 0.0f;
  }
  turn_velocity_ += turn_input_ * dt;
  // The power of dt makes the loss depend on elapsed time, not on the number of frames: a damping
  // of 0.8 leaves a fifth of the speed after one second without input. The setting has to stay
  // within 0 and 1, as a negative base would give NaN.
  turn_velocity_ *= std::pow(1.0f - turn_damping_, dt);
  yaw_ += turn_velocity_ * dt;
  GetTransform()->SetLocalRotation(start_local_rotation_ * engine::Quaternion::Euler(0.0f, yaw_, 0.0f));
}

void PuzzleItemSubmarineHologram::UpdateDepth(float dt) {
  PuzzleItemRotateBetweenPointsWithSegments* lever = depth_lever_.Get();
  // A missing lever, or one switched off, stops all depth movement, including following the
  // target.
  if (!lever_moves_submarine_ || lever == nullptr) return;
  engine::Transform* submarine = submarine_.Get();
  if (follow_target_) {
    engine::Transform* target = target_.Get();
    // Pulls like a spring on the difference in world height: 0.1 below the target gives 2 * 0.1 =
    // 0.2 upward.
    depth_input_ = target != nullptr
                       ? depth_follow_gain_ * (target->Position().y - submarine->Position().y)
                       : 0.0f;
  } else {
    // The lever's middle is neutral.
    depth_input_ = depth_acceleration_ * (lever->NormalisedTotal() - 0.5f) * 2.0f;
  }
  depth_velocity_ += depth_input_ * dt;
  // Under a constant input the speed settles near input / -ln(1 - damping). A lever fully up gives
  // 0.9, so about 0.9 / 2.303 = 0.39 a second.
  depth_velocity_ *= std::pow(1.0f - depth_damping_, dt);
  depth_ = engine::Mathf::Clamp(depth_ + depth_velocity_ * dt, min_depth_, max_depth_);
  // Comparing floats exactly works here because Clamp returns the limit itself once the depth
  // passes it.
  if (depth_ == min_depth_) {
    on_floor_ = true;
    // Raised before the speed is cleared, so a listener can still read the landing speed from
    // DepthVelocity. The submarine's transform is moved only afterwards.
    if (depth_velocity_ <= -impact_speed_) SeaFloorImpact.Invoke(this, engine::EventArgs{});
    // Clearing the fall keeps a resting submarine from gathering speed against the floor: at 60
    // frames a second a full downward lever adds only 0.015 a frame, far from the default impact
    // speed of 1. Upward speed is kept so that it can lift off.
    if (depth_velocity_ < 0.0f) depth_velocity_ = 0.0f;
  } else if (depth_ == max_depth_) {
    if (depth_velocity_ > 0.0f) depth_velocity_ = 0.0f;
  } else {
    on_floor_ = false;
  }
  submarine->SetLocalPosition(start_local_position_ + engine::Vector3(0.0f, depth_, 0.0f));
}

void PuzzleItemSubmarineHologram::UpdateMarker() {
  engine::Transform* marker = marker_.Get();
  if (marker == nullptr) return;
  engine::Transform* self = GetTransform();
  // Until the solve, the marker shows vertical speed: rising at 0.39 puts it 0.78 above the panel.
  // Afterwards it sits at a fixed distance along the panel's right axis, so it turns with the
  // panel.
  engine::Vector3 offset = IsSolved() ? self->Right() * marker_solved_offset_
                                      : engine::Vector3(0.0f, depth_velocity_ * marker_velocity_scale_, 0.0f);
  marker->SetPosition(self->Position() + offset);
}

void PuzzleItemSubmarineHologram::UpdateSolving(float dt) {
  engine::Transform* submarine = submarine_.Get();
  engine::Transform* target = target_.Get();
  if (target == nullptr) {
    hold_timer_ = 0.0f;
    return;
  }
  depth_aligned_ = std::fabs(submarine->Position().y - target->Position().y) < depth_tolerance_;
  // Measures the angle between the two forward directions, so a difference of 8 degrees passes the
  // default 10 and 12 does not, to either side.
  heading_aligned_ =
      engine::Vector3::Angle(submarine->Forward(), target->Forward()) < angle_tolerance_;
  // Being on target is not enough, since the submarine could merely be passing through. By default
  // the lever has to rest between about 0.22 and 0.78 of its travel, where 0.9 * 0.278 * 2 reaches
  // 0.5.
  bool calm = std::fabs(turn_input_) < max_turn_input_ && std::fabs(depth_input_) < max_depth_input_;
  if (!(EyepieceOn() && depth_aligned_ && heading_aligned_ && calm)) {
    // One frame that fails any condition throws away the whole hold; time is not added up across
    // attempts.
    hold_timer_ = 0.0f;
    return;
  }
  // Complete on reaching the hold time, so a frame that lands on it exactly counts; a hold time
  // of nothing is complete on the first aligned frame.
  hold_timer_ += dt;
  if (hold_timer_ >= hold_time_) {
    ItemSolved();
    follow_target_ = true;
    // UpdateMotor runs later in this same frame and already takes its solved branch. Until now the
    // stored position was still the one from Start, so without this line the whole distance since
    // then would count as one frame's movement.
    last_world_position_ = submarine->Position();
  }
}

void PuzzleItemSubmarineHologram::UpdateMotor(float dt) {
  AudioEventSource* motor = motor_audio_.Get();
  if (motor == nullptr) return;
  float target_volume = 0.0f;
  float target_pitch = min_pitch_;
  bool audible = false;
  float t = 0.0f;
  engine::Transform* submarine = submarine_.Get();
  // Once solved, the sound follows the submarine's real movement in the world and needs neither
  // eyepiece nor face. Moving 0.05 in a 0.02 s frame is 2.5 a second, a quarter of the default
  // full-sound speed.
  if (IsActive() && IsSolved() && submarine != nullptr) {
    engine::Vector3 now = submarine->Position();
    // A frame without time moves nothing: no speed rather than 0 / 0.
    t = engine::Mathf::Clamp01(
        Ratio(Ratio((now - last_world_position_).Magnitude(), dt), solved_speed_for_full_sound_));
    last_world_position_ = now;
    audible = true;
  } else if (IsActive() && !IsSolved() && EyepieceOn()) {
    CindralController* controller = CindralController::Instance();
    Face* face = motor_face_.Get();
    if (face != nullptr && controller != nullptr && controller->CurrentFace() == face) {
      // The faster of the two movements decides, each measured against its own full-sound speed,
      // so turning on the spot is heard as well.
      t = std::max(Ratio(std::fabs(depth_velocity_), depth_speed_for_full_sound_),
                   Ratio(std::fabs(turn_velocity_), turn_speed_for_full_sound_));
      audible = true;
    }
  }
  // Audible but motionless still gives the minimum volume and pitch; when not audible, the volume
  // heads for 0.
  if (audible) {
    target_volume = engine::Mathf::Lerp(min_volume_, max_volume_, t);
    target_pitch = engine::Mathf::Lerp(min_pitch_, max_pitch_, t);
  }
  // Each call covers a fixed share of the remaining difference. At 0.2, a volume of 1 fading to
  // silence falls below 0.05 after 14 calls.
  motor->SetVolume(engine::Mathf::Lerp(motor->Volume(), target_volume, volume_blend_));
  motor->SetPitch(engine::Mathf::Lerp(motor->Pitch(), target_pitch, pitch_blend_));
  // The blend only approaches 0 and would hardly ever reach it, so playback stops at a small
  // threshold.
  if (std::fabs(motor->Volume()) <= 0.05f) {
    if (motor->IsPlaying()) motor->Stop();
  } else if (!motor->IsPlaying()) {
    // Playback begins silent at the lowest pitch and is blended up from the next frame; towards a
    // target volume of 1 that gives 0.2 first.
    motor->SetVolume(0.0f);
    motor->SetPitch(min_pitch_);
    motor->Play();
  }
}

// Binds the settings and object links to their names. Run-time values such as depth, yaw and the
// hold timer are left out, which is why LoadState has to set the following mode again.
void PuzzleItemSubmarineHologram::RegisterType(
    engine::TypeBuilder<PuzzleItemSubmarineHologram>& t) {
  using C = PuzzleItemSubmarineHologram;
  t.Base<PuzzleItem>()
      .Field("submarine", &C::submarine_)
      .Field("depthLever", &C::depth_lever_)
      .Field("turnDial", &C::turn_dial_)
      .Field("depthAcceleration", &C::depth_acceleration_)
      .Field("depthDamping", &C::depth_damping_)
      .Field("turnAcceleration", &C::turn_acceleration_)
      .Field("turnDamping", &C::turn_damping_)
      .Field("depthFollowGain", &C::depth_follow_gain_)
      .Field("turnFollowGain", &C::turn_follow_gain_)
      .Field("startDepth", &C::start_depth_)
      .Field("minDepth", &C::min_depth_)
      .Field("maxDepth", &C::max_depth_)
      .Field("leverMovesSubmarine", &C::lever_moves_submarine_)
      .Field("target", &C::target_)
      .Field("angleTolerance", &C::angle_tolerance_)
      .Field("depthTolerance", &C::depth_tolerance_)
      .Field("holdTime", &C::hold_time_)
      .Field("maxDepthInput", &C::max_depth_input_)
      .Field("maxTurnInput", &C::max_turn_input_)
      .Field("marker", &C::marker_)
      .Field("markerVelocityScale", &C::marker_velocity_scale_)
      .Field("markerSolvedOffset", &C::marker_solved_offset_)
      .Field("impactSpeed", &C::impact_speed_)
      .Field("motorAudio", &C::motor_audio_)
      .Field("motorFace", &C::motor_face_)
      .Field("minVolume", &C::min_volume_)
      .Field("maxVolume", &C::max_volume_)
      .Field("minPitch", &C::min_pitch_)
      .Field("maxPitch", &C::max_pitch_)
      .Field("depthSpeedForFullSound", &C::depth_speed_for_full_sound_)
      .Field("solvedSpeedForFullSound", &C::solved_speed_for_full_sound_)
      .Field("turnSpeedForFullSound", &C::turn_speed_for_full_sound_)
      .Field("volumeBlend", &C::volume_blend_)
      .Field("pitchBlend", &C::pitch_blend_);
}

}  // namespace cindral
