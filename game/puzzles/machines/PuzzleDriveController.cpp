/*
 * Turns its own transform at speed_ and makes wheel, dials, gauge, animations and sound loops
 * follow. While free or stopped, Update reads the speed from the drive wheel; while running, it
 * eases the speed towards a table entry chosen by the dials. SetMode is the hub: it recounts the
 * dials, hands the speed over to the wheel and decides which items can be operated. Start sets the
 * free mode unless LoadState came first and left its mode in restored_mode_. Table or cycle
 * settings that can't be used are logged once and only the step needing them is skipped.
 */
#include "game/puzzles/machines/PuzzleDriveController.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/MathUtil.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/scenefx/motion/LocalSpringMover.h"

namespace cindral {

using engine::Mathf;

namespace {

// An index into speed_levels_, so the table needs at least four entries, 0 to 3, before the gauge
// is driven at all.
constexpr int kTopLevel = 3;

// Takes a state for scrubbing: full weight, standing still, enabled.
engine::AnimationState* TakeState(engine::Animation* animation, const std::string& name) {
  // A missing animation or state gives null, which the stepping methods take to mean there is
  // nothing to scrub.
  if (animation == nullptr) return nullptr;
  engine::AnimationState* state = animation->GetState(name);
  if (state != nullptr) {
    state->SetWeight(1.0f);
    state->SetSpeed(0.0f);
    state->SetEnabled(true);
  }
  return state;
}

// Poses the animation at the state's time now, without leaving the state playing.
void SampleAt(engine::Animation* animation, engine::AnimationState* state, float time) {
  state->SetTime(time);
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  if (animation != nullptr) animation->Sample();
  state->SetEnabled(false);
}

// Fades a loop out and stops it once silent.
void FadeOut(AudioEventSource* loop) {
  if (loop == nullptr) return;
  // Each call covers only part of the way to 0, so this has to be called every frame, and the loop
  // counts as silent from about 0.01.
  loop->SetVolume(Mathf::Lerp(loop->Volume(), 0.0f, MathUtil::Damp(0.5f)));
  if (MathUtil::ApproxEqual(loop->Volume(), 0.0f, 0.01f)) loop->Stop();
}

}  // namespace

void PuzzleDriveController::Start() {
  PuzzleItem::Start();
  // Taken before the first Update turns the transform; StepRotationAnimation measures its angle
  // from here.
  initial_local_rotation_ = GetTransform()->LocalRotation();
  rotation_state_ = TakeState(rotation_animation_.Get(), rotation_state_name_);
  // A restore that came before the first frame has set its mode already.
  if (restored_mode_ < 0) SetMode(kFree);
  pressure_state_ = TakeState(pressure_animation_.Get(), pressure_state_name_);
  // The drive at rest. It is read before StepGauge first overwrites it, since it is the starting
  // end of that method's interpolation.
  if (LocalSpringMover* gauge = pressure_gauge_.Get()) gauge_initial_drive_ = gauge->Drive();
}

// A dial on segment 1 adds one, on segment 3 takes one away, and other segments count nothing.
// Dials at 1, 1 and 3 give count_ 1 and level_ 1; 3, 3 and 2 give -2 and 2. The sign picks the
// direction of turning, the level the speed.
void PuzzleDriveController::CountDials() {
  count_ = 0;
  for (const auto& ref : dials_) {
    const PuzzleItemRotateSegments* dial = ref.Get();
    if (dial == nullptr) continue;
    if (dial->CurrentSegment() == 1) ++count_;
    if (dial->CurrentSegment() == 3) --count_;
  }
  level_ = std::abs(count_);
}

void PuzzleDriveController::SetDialStates(int state) {
  // Once solved, a mode change no longer touches the dials. Complete and LoadState therefore
  // disable them directly.
  if (IsSolved()) return;
  for (const auto& ref : dials_) {
    if (PuzzleItemRotateSegments* dial = ref.Get()) dial->SetState(state);
  }
}

// Leaves speed untouched when it returns false, so callers must check the result. The log flag is
// needed because this runs every frame, and StepGauge shares it, so only the first table error of
// either kind is logged.
bool PuzzleDriveController::LevelSpeed(int level, float& speed) {
  if (level >= 0 && level < static_cast<int>(speed_levels_.size())) {
    speed = speed_levels_[static_cast<size_t>(level)];
    return true;
  }
  if (!level_table_logged_) {
    level_table_logged_ = true;
    engine::Log::Error(
        engine::Str("Configuration error in ", GetGameObject()->Path(),
                    "#PuzzleDriveController, field SpeedLevels: no speed for level ", level, " (",
                    speed_levels_.size(), " levels); that step is skipped"),
        this);
  }
  return false;
}

void PuzzleDriveController::SetMode(int mode) { SetMode(mode, false); }

void PuzzleDriveController::SetMode(int mode, bool restoring) {
  mode_ = mode;
  CountDials();
  if (mode != kRunning) {
    // Below about 0.01 the drive counts as standing and there is nothing to hand over.
    if (!MathUtil::ApproxEqual(std::abs(speed_), 0.0f, 0.01f)) {
      // The wheel coasts on with the engine's speed.
      if (PuzzleItemRotatable* wheel = drive_wheel_.Get()) {
        wheel->StopMovingAudio();
        // Outside kRunning, Update reads speed_ back from the wheel. Without this line the drive
        // would jump to whatever speed the wheel had instead of coasting.
        wheel->SetAngularVelocity(speed_);
        wheel->SetEnabled(true);
      }
    }
    // level_ has just been recounted, so this asks whether the dials are off balance now, not
    // which level was running before.
    if (level_ != 0) {
      level_ = 0;
      // A load must not replay the event; it raises StateRestored at its end instead.
      if (!restoring && Stopped.HasHandlers()) {
        Stopped.Invoke(this);
        reached_top_speed_ = false;
      }
    }
  }
  PuzzleItemRotatable* wheel = drive_wheel_.Get();
  PuzzleItem* linked = linked_item_.Get();
  ObjectGroupToggle* group = object_group_.Get();
  switch (mode) {
    case kRunning:
      if (wheel != nullptr) wheel->SetState(kDisabled);
      // Update does not recount the dials, so they are locked while count_ and level_ steer the
      // run.
      SetDialStates(kDisabled);
      if (linked != nullptr) linked->SetState(kActive);
      if (group != nullptr) group->ActivateAll();
      break;
    case kFree:
      if (wheel != nullptr) wheel->SetState(kActive);
      SetDialStates(kActive);
      if (linked != nullptr) linked->SetState(kDisabled);
      if (group != nullptr) group->SetActive(false, false);
      break;
    case kStopped:
      if (wheel != nullptr) wheel->SetState(kDisabled);
      // Differs from kFree only in the wheel, which can't be turned here while the dials still
      // can.
      SetDialStates(kActive);
      if (linked != nullptr) linked->SetState(kDisabled);
      if (group != nullptr) group->SetActive(false, false);
      break;
    default:
      break;
  }
}

void PuzzleDriveController::Complete() {
  for (const auto& ref : dials_) {
    if (PuzzleItemRotateSegments* dial = ref.Get()) dial->SetState(kDisabled);
  }
  if (PuzzleItemRotatable* wheel = drive_wheel_.Get()) wheel->SetState(kDisabled);
  if (PuzzleItem* linked = linked_item_.Get()) linked->SetState(kDisabled);
  if (ObjectGroupToggle* group = object_group_.Get()) group->SetActive(false, true);
  // StepRunningLoop leaves the loop alone once the item is solved, so no fade would end it later.
  if (AudioEventSource* loop = running_loop_.Get()) loop->Stop();
  ItemSolved();
}

// An enabled state is resampled only when its time is off, see StepRotationAnimation. The next
// sample disables it again.
void PuzzleDriveController::EnableRotationState() {
  if (engine::AnimationState* state = rotation_state_.Get()) state->SetEnabled(true);
}

void PuzzleDriveController::DisableRotationState() {
  if (engine::AnimationState* state = rotation_state_.Get()) state->SetEnabled(false);
}

bool PuzzleDriveController::IsArmedAndNeutral() const {
  if (!armed_) return false;
  for (const auto& ref : dials_) {
    const PuzzleItemRotateSegments* dial = ref.Get();
    // Segment 2 is the neutral one, the one between +1 and -1 in CountDials. Empty entries are
    // skipped, so an armed drive without dials counts as neutral.
    if (dial != nullptr && dial->GetNearestSegment() != 2) return false;
  }
  return true;
}

void PuzzleDriveController::FadeOutTopSpeedLoop() { FadeOut(top_speed_loop_.Get()); }

// The order matters: speed_ is settled first, then the transform turns by it, and only then do the
// animation, which reads the transform, and the gauge, which reads speed_, follow.
void PuzzleDriveController::Update() {
  const float dt = engine::Time::DeltaTime();
  PuzzleItemRotatable* wheel = drive_wheel_.Get();
  AudioEventSource* top_loop = top_speed_loop_.Get();
  switch (mode_) {
    case kStopped:
      if (wheel != nullptr) speed_ = wheel->AngularVelocity();
      if (top_loop != nullptr) top_loop->Stop();
      break;
    case kFree:
      if (wheel != nullptr) speed_ = wheel->AngularVelocity();
      FadeOutTopSpeedLoop();
      break;
    case kRunning: {
      float level_speed = 0.0f;
      // Leaves only the switch: the drive keeps its last speed and the steps below still run.
      if (!LevelSpeed(level_, level_speed)) break;
      const float target = Mathf::Sign(static_cast<float>(count_)) * level_speed;
      // Higher levels ease faster. With level_ 3 the fraction is 3 * acceleration_ * dt; the max
      // keeps level 0 at the rate of level 1, as a factor of 0 would never change the speed.
      speed_ = Mathf::SmoothStep(speed_, target,
                                 static_cast<float>(std::max(level_, 1)) * acceleration_ * dt);
      if (level_ == kTopLevel) {
        if (top_loop != nullptr) {
          if (!top_loop->IsPlaying()) {
            top_loop->SetVolume(0.0f);
            top_loop->Play();
          }
          // The loop grows with the speed: at a target of -40 and a speed of -10 the volume is
          // 0.25. Absolute values make both directions sound alike.
          top_loop->SetVolume(Mathf::InverseLerp(0.0f, std::abs(target), std::abs(speed_)));
        }
        // Taken on the first running frame at the top level, whatever speed_ is by then. The flag
        // keeps the event to one call and also starts the delay in StepGauge.
        if (!reached_top_speed_) {
          reached_top_speed_ = true;
          ReachedTopSpeed.Invoke(this);
        }
      } else {
        FadeOutTopSpeedLoop();
        if (wheel != nullptr) {
          // Below the top level the wheel is kept turning at the drive's speed.
          wheel->SetAngularVelocity(speed_);
          wheel->SetEnabled(true);
        }
        reached_top_speed_ = false;
      }
      break;
    }
    default:
      break;
  }
  GetTransform()->Rotate(engine::Vector3::Up(), speed_ * dt, engine::Space::kSelf);
  StepRotationAnimation();
  StepGauge(dt);
  StepRunningLoop();
}

void PuzzleDriveController::StepRotationAnimation() {
  engine::AnimationState* state = rotation_state_.Get();
  if (state == nullptr) return;
  // This is a divisor, and the finite check also catches NaN, which compares unequal to 0.
  if (degrees_per_cycle_ == 0.0f || !std::isfinite(degrees_per_cycle_)) {
    if (!cycle_logged_) {
      cycle_logged_ = true;
      engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(),
                                     "#PuzzleDriveController, field DegreesPerCycle: ",
                                     degrees_per_cycle_, "; the rotation is not scrubbed"),
                         this);
    }
    return;
  }
  const float angle =
      GetTransform()->Rotation().EulerAngles().y - initial_local_rotation_.EulerAngles().y;
  // A difference of 90 with 360 degrees per cycle gives time 0.25.
  const float time = angle / degrees_per_cycle_;
  // SampleAt leaves the state disabled, and a disabled state is sampled whatever its time. An
  // enabled one is left alone while it is within about 0.001.
  if (!state->Enabled() || !MathUtil::ApproxEqual(state->Time(), time, 0.001f))
    SampleAt(rotation_animation_.Get(), state, time);
}

void PuzzleDriveController::StepGauge(float dt) {
  LocalSpringMover* gauge = pressure_gauge_.Get();
  float top = 0.0f;
  if (gauge == nullptr) return;
  if (!LevelSpeed(kTopLevel, top)) return;
  if (top == 0.0f) {
    if (!level_table_logged_) {
      level_table_logged_ = true;
      engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(),
                                     "#PuzzleDriveController, field SpeedLevels: the top level's "
                                     "speed is 0; the gauge is not driven"),
                         this);
    }
    return;
  }
  // The wanted travel, in proportion to the speed: half the top speed with a scale of 1 asks for
  // 0.5.
  float g = pressure_scale_ * std::abs(speed_) / top;
  // After the top level is reached the gauge is held at 0 for the delay and then ramped up. With a
  // delay of 2 s and a ramp of 4 s, one second into the ramp g is a quarter of its value.
  // gauge_settled_ is saved, so a loaded drive that had settled skips both.
  if (reached_top_speed_ && !gauge_settled_) {
    if (delay_timer_ < pressure_delay_) {
      delay_timer_ += dt;
      g = 0.0f;
    } else if (ramp_timer_ < pressure_ramp_time_) {
      ramp_timer_ += dt;
      g *= std::min(ramp_timer_ / pressure_ramp_time_, 1.0f);
    } else {
      gauge_settled_ = true;
    }
  }
  const float travel = gauge->TravelFraction();
  // The drive follows the gap between wanted and actual travel. With g 0.8 and travel 0.3 it is
  // halfway between the resting drive and -pressure_limit_; once they meet it is back at rest.
  gauge->SetDrive(Mathf::Lerp(gauge_initial_drive_, -pressure_limit_, g - travel));
  if (engine::AnimationState* state = pressure_state_.Get())
    SampleAt(pressure_animation_.Get(), state, travel);
}

void PuzzleDriveController::StepRunningLoop() {
  AudioEventSource* loop = running_loop_.Get();
  if (loop == nullptr || IsSolved()) return;
  if (mode_ == kRunning && !loop->IsPlaying()) {
    // Started silent, so that the interpolation below fades it in.
    loop->SetVolume(0.0f);
    loop->Play();
  }
  if (!loop->IsPlaying()) return;
  loop->SetVolume(Mathf::Lerp(loop->Volume(), mode_ == kRunning ? 1.0f : 0.0f,
                              MathUtil::Damp(running_loop_damping_)));
  if (MathUtil::ApproxEqual(loop->Volume(), 0.0f, 0.01f)) loop->Stop();
}

std::unique_ptr<SavedState> PuzzleDriveController::CreateSavedState() {
  return std::make_unique<DriveState>();
}

// Count, level, speed and the gauge timers are not in the record. SetMode recounts the dials on
// load.
void PuzzleDriveController::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<DriveState*>(&state);
  if (record == nullptr) return;
  record->mode = mode_;
  record->armed = armed_;
  record->gauge_settled = gauge_settled_;
  record->graph_flag = graph_flag_;
}

void PuzzleDriveController::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const DriveState*>(&state);
  if (record == nullptr) return;
  armed_ = record->armed;
  gauge_settled_ = record->gauge_settled;
  graph_flag_ = record->graph_flag;
  int mode = record->mode;
  if (mode < kStopped || mode > kRunning) {
    engine::Log::Warning(
        engine::Str("A saved drive mode of ", mode, " is not a mode; the drive is free"), this);
    // SetMode would store an unknown mode but set no item's state for it, so it is replaced
    // beforehand.
    mode = kFree;
  }
  SetMode(mode, /*restoring=*/true);
  // Tells a Start that runs later not to reset the drive to kFree.
  restored_mode_ = mode;
  // For a solved drive SetMode skipped the dials, so they are disabled here.
  if (IsSolved()) {
    for (const auto& ref : dials_) {
      if (PuzzleItemRotateSegments* dial = ref.Get()) dial->SetState(kDisabled);
    }
  }
  // Comes last, so handlers find mode, flags and items already restored.
  if (StateRestored.HasHandlers()) StateRestored.Invoke(this);
}

void PuzzleDriveController::RegisterType(engine::TypeBuilder<PuzzleDriveController>& t) {
  using C = PuzzleDriveController;
  t.Base<PuzzleItem>()
      .Field("DriveWheel", &C::drive_wheel_)
      .Field("Dials", &C::dials_)
      .Field("PressureGauge", &C::pressure_gauge_)
      .Field("LinkedItem", &C::linked_item_)
      .Field("ObjectGroup", &C::object_group_)
      .Field("TopSpeedLoop", &C::top_speed_loop_)
      .Field("RunningLoop", &C::running_loop_)
      .Field("RunningLoopDamping", &C::running_loop_damping_)
      .Field("SpeedLevels", &C::speed_levels_)
      .Field("Acceleration", &C::acceleration_)
      .Field("RotationAnimation", &C::rotation_animation_)
      .Field("RotationStateName", &C::rotation_state_name_)
      .Field("PressureAnimation", &C::pressure_animation_)
      .Field("PressureStateName", &C::pressure_state_name_)
      .Field("PressureScale", &C::pressure_scale_)
      .Field("PressureLimit", &C::pressure_limit_)
      .Field("PressureDelay", &C::pressure_delay_)
      .Field("PressureRampTime", &C::pressure_ramp_time_)
      .Field("DegreesPerCycle", &C::degrees_per_cycle_)
      .Message("SetMode", &C::SetMode)
      .Message("Complete", &C::Complete)
      .Message("EnableRotationState", &C::EnableRotationState)
      .Message("DisableRotationState", &C::DisableRotationState)
      .Message("Arm", &C::Arm)
      .Message("SetLevel", &C::SetLevel);
}

}  // namespace cindral
