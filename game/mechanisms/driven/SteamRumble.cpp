/*
 * Turns two inputs into one of three states, and the state into needle swing, lift, steam and
 * sound. The setters go through RefreshState, which derives the state and raises an event. Update
 * then runs in a chain: the state gives a target angle, the eased angle drives the lift, and the
 * lift decides whether steam plays and how loud the loop is. LoadState restores the inputs and the
 * state directly, without that event.
 */
#include "game/mechanisms/driven/SteamRumble.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Mathf;

// IsStarting is saved beside the inputs because it cannot be derived from them: it depends on
// which event last had a subscriber.
void SteamRumbleState::RegisterFields(SavedStateBuilder<SteamRumbleState>& b) {
  b.Base<SavedState>()
      .Field("Powered", &SteamRumbleState::powered)
      .Field("Running", &SteamRumbleState::running)
      .Field("State", &SteamRumbleState::state)
      .Field("IsStarting", &SteamRumbleState::is_starting);
}

void SteamRumble::SetPowered(bool powered) {
  powered_ = powered;
  RefreshState();
}

void SteamRumble::SetRunning(bool running) {
  running_ = running;
  RefreshState();
}

void SteamRumble::RefreshState() {
  bool started = false;
  if (!powered_) {
    state_ = kOff;
  } else if (running_) {
    state_ = kRunning;
  } else {
    state_ = kStarting;
    started = true;
  }
  // Starting raises one event; off and running share the other, so a handler of the latter must
  // read State() to tell them apart.
  engine::Event<engine::EventArgs>& event = started ? Started : StoppedOrRunning;
  // Without subscribers is_starting_ keeps its old value, as it follows the events raised and not
  // the state. It is set after Invoke, so a handler that reads it still sees the value from
  // before.
  if (!event.HasHandlers()) return;
  event.Invoke(this);
  is_starting_ = started;
}

void SteamRumble::Start() {
  if (engine::Transform* needle = needle_.Get()) {
    needle_rotation_ = needle->LocalRotation();
  } else {
    engine::Log::Error("The steam rumble has no needle; it is not turned", this);
  }
  if (engine::Transform* target = lift_target_.Get()) {
    // A world position, while the needle's rest pose is local: the lifted part is placed in world
    // space and does not follow a moving parent.
    lift_origin_ = target->Position();
  } else {
    engine::Log::Error("The steam rumble has no lift target; it is not moved", this);
  }
  // Comes after both rest poses are taken, so a handler that moves the needle or the target cannot
  // alter them.
  if (powered_at_start_) SetPowered(true);
}

float SteamRumble::TargetAngle() const {
  switch (state_) {
    case kStarting:
      return starting_angle_;
    case kRunning:
      return running_angle_;
    default:
      return 0.0f;
  }
}

void SteamRumble::Update() {
  // With the defaults a start from 0 goes to 11.5 in the first frame of running and passes the
  // lift threshold of 190 in the 35th. The starting angle of 100 stays below it, so starting does
  // not lift.
  current_angle_ = Mathf::Lerp(current_angle_, TargetAngle(), angle_blend_);
  jitter_ = 0.0f;
  if (state_ != kOff) {
    float noise = Mathf::PerlinNoise(engine::Time::CurrentTime() * sway_frequency_, 0.0f);
    // Recentres noise around 0: a sample of 0.75 with amplitude 18 gives 9 degrees. The jitter is
    // kept out of current_angle_, so it moves the needle but cannot trip the lift threshold.
    jitter_ = sway_amplitude_ * (noise - 0.5f) * 2.0f;
  }
  if (engine::Transform* needle = needle_.Get()) {
    // Built from the rest rotation each time, so the swing does not pile up from frame to frame.
    needle->SetLocalRotation(needle_rotation_ *
                             engine::Quaternion::Euler(needle_axis_ * (current_angle_ + jitter_)));
  }
  // Must run before the target, steam and sound below, which use this frame's lift.
  UpdateLift();
  if (engine::Transform* target = lift_target_.Get()) {
    target->SetPosition(lift_origin_ + lift_direction_ * lift_);
  }
  if (engine::ParticleSystem* steam = steam_particles_.Get()) {
    if (lift_ > 0.0f && !steam->IsPlaying()) {
      steam->Play();
    } else if (lift_ <= 0.0f && steam->IsPlaying()) {
      steam->Stop();
    }
  }
  UpdateLoopSound();
}

void SteamRumble::UpdateLift() {
  float dt = engine::Time::DeltaTime();
  lift_velocity_ -= lift_gravity_ * dt;
  // The maximum cuts off the push and does not clamp the lift, so speed already gained can carry
  // the part past it. With the defaults and a frame of 0.02 seconds, gravity takes 0.02, the push
  // adds 0.04 and damping takes 0.0004, leaving 0.0196.
  if (current_angle_ > lift_threshold_angle_ && lift_ < max_lift_) {
    lift_velocity_ += lift_acceleration_ * dt;
  }
  lift_velocity_ -= lift_velocity_ * lift_damping_ * dt;
  float before = lift_;
  lift_ += lift_velocity_;
  if (lift_ < 0.0f) {
    lift_ = 0.0f;
    lift_velocity_ = 0.0f;
    // Gravity pulls a resting part below 0 again in the next frame; the check on the former lift
    // keeps the landing sound to a fall from above 0.
    if (before > 0.0f) landing_audio_.PlayAttached(GetTransform());
  }
}

void SteamRumble::UpdateLoopSound() {
  engine::ParticleSystem* steam = steam_particles_.Get();
  if (steam == nullptr) return;
  AudioEventSource* loop = steam->GetGameObject()->GetComponent<AudioEventSource>();
  if (loop == nullptr) return;
  float target = 0.0f;
  if (state_ == kRunning) {
    // Full volume while the part is up, the idle volume while it rests. Outside running the target
    // stays 0, which fades the loop out.
    target = lift_ > 0.0f ? 1.0f : idle_volume_;
    if (target > 0.0f && !loop->IsPlaying()) {
      // Starts silent so that the blend below fades the loop in without a jump.
      loop->SetVolume(0.0f);
      loop->Play();
    }
  }
  if (!loop->IsPlaying()) return;
  loop->SetVolume(Mathf::Lerp(loop->Volume(), target, MathUtil::Damp(volume_blend_)));
  // The blend approaches 0 without quite arriving, so a small threshold ends the loop.
  if (std::fabs(loop->Volume()) <= 0.01f) loop->Stop();
}

std::unique_ptr<SavedState> SteamRumble::CreateSavedState() {
  return std::make_unique<SteamRumbleState>();
}

void SteamRumble::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  auto* saved = dynamic_cast<SteamRumbleState*>(&state);
  if (saved == nullptr) return;
  saved->powered = powered_;
  saved->running = running_;
  saved->state = state_;
  saved->is_starting = is_starting_;
}

void SteamRumble::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* saved = dynamic_cast<const SteamRumbleState*>(&state);
  if (saved == nullptr) return;
  // Assigned directly, since the setters would call RefreshState and raise an event during the
  // load.
  powered_ = saved->powered;
  restored_ = true;
  running_ = saved->running;
  state_ = saved->state;
  // An unknown value such as 7 would aim the needle at 0 like off, yet still jitter, because
  // Update compares with kOff.
  if (state_ < kOff || state_ > kRunning) {
    engine::Log::Warning(
        engine::Str("A saved steam rumble state of ", state_, " is not known; off"), this);
    state_ = kOff;
  }
  is_starting_ = saved->is_starting;
}

void SteamRumble::RegisterType(engine::TypeBuilder<SteamRumble>& t) {
  using C = SteamRumble;
  t.Base<SaveableBehaviour>()
      .Field("liftTarget", &C::lift_target_)
      .Field("needle", &C::needle_)
      .Field("steamParticles", &C::steam_particles_)
      .Field("needleAxis", &C::needle_axis_)
      .Field("runningAngle", &C::running_angle_)
      .Field("liftThresholdAngle", &C::lift_threshold_angle_)
      .Field("startingAngle", &C::starting_angle_)
      .Field("angleBlend", &C::angle_blend_)
      .Field("swayFrequency", &C::sway_frequency_)
      .Field("swayAmplitude", &C::sway_amplitude_)
      .Field("liftDirection", &C::lift_direction_)
      .Field("maxLift", &C::max_lift_)
      .Field("liftAcceleration", &C::lift_acceleration_)
      .Field("liftDamping", &C::lift_damping_)
      .Field("liftGravity", &C::lift_gravity_)
      .Field("poweredAtStart", &C::powered_at_start_)
      .Field("idleVolume", &C::idle_volume_)
      .Field("volumeBlend", &C::volume_blend_)
      .Field("landingAudio", &C::landing_audio_)
      .Field("Powered", &C::powered_)
      .Field("Running", &C::running_)
      .Message("RefreshState", &C::RefreshState)
      .Message("SetPowered", &C::SetPowered)
      .Message("SetRunning", &C::SetRunning);
}

}  // namespace cindral
