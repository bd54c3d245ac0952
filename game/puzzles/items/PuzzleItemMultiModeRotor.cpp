/*
 * Simulates a steam machine in fixed steps: the valve openings raise and lower a speed between 0
 * and 1, the speed sets the governor's acceleration, and the governor's height decides whether the
 * machine counts as running. FixedUpdate keeps the order of sound, governor, animation pose,
 * visuals and solve test, since the later stages read what the earlier ones wrote. SetSteamOn and
 * LoadState overwrite the same members from outside the step. Start has to find the needed parts
 * first, because the step functions use several of them without null tests; if one is missing the
 * item is misconfigured and FixedUpdate returns at once.
 */
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/playeraids/HintManager.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
// Easing toward 0 takes a share of what is left each time and need not reach it, so a loop is
// stopped below this volume instead of at exactly 0.
constexpr float kSilent = 0.01f;

// A loop that starts from silence for a positive level, eases toward it while it plays and
// stops once it is nearly silent.
void DriveLoop(AudioEventSource* loop, float level, float k) {
  if (loop == nullptr) return;
  // The volume is cleared before playing so that the loop does not burst in at the level it last
  // had.
  if (level > 0.0f && !loop->IsPlaying()) {
    loop->SetVolume(0.0f);
    loop->Play();
  }
  if (!loop->IsPlaying()) return;
  const float volume = Mathf::Lerp(loop->Volume(), level, k);
  loop->SetVolume(volume);
  // With k at 0.5, a volume of 0.03 easing toward 0 becomes 0.015 and then 0.0075, where the loop
  // stops.
  if (std::abs(volume) < kSilent) loop->Stop();
}
}  // namespace

void PuzzleItemMultiModeRotor::SetAudio(AudioEventSource* rising, AudioEventSource* falling,
                                        AudioEventSource* upper_hit, AudioEventSource* lower_hit,
                                        AudioEventSource* governor_loop) {
  rising_audio_ = rising;
  falling_audio_ = falling;
  upper_hit_audio_ = upper_hit;
  lower_hit_audio_ = lower_hit;
  governor_loop_audio_ = governor_loop;
}

void PuzzleItemMultiModeRotor::Start() {
  PuzzleItem::Start();
  engine::Animation* animation = governor_animation_.Get();
  engine::AnimationClip* clip = governor_clip_.Get();
  if (animation != nullptr && clip != nullptr) {
    // The clip may already belong to the animation; it is added under its own name if it does not.
    if (animation->GetClip(clip->Name()) == nullptr) animation->AddClip(clip, clip->Name());
    governor_state_ = animation->GetState(clip->Name());
    animation->Play(clip->Name());
    // The clip is played but held at zero speed, so it serves as a track of poses picked by the
    // governor's position.
    SetGovernorTime(0.0f);
  }
  if (engine::ParticleSystem* jet = steam_particles_.Get()) {
    // These two values are kept as the jet's full strength, because StepVisuals overwrites them on
    // the particle system with scaled ones.
    jet_start_speed_ = jet->StartSpeed();
    jet_emission_rate_ = jet->EmissionRate();
    jet_hiss_ = jet->GetGameObject()->GetComponent<AudioEventSource>();
  }
  if (engine::Renderer* renderer = glow_renderer_.Get())
    scroller_ = renderer->GetGameObject()->GetComponent<LevelValue>();
  // The machine cannot run without these: inert rather than reading a missing part each step.
  if (inlet_valve_.Get() == nullptr) ReportConfigurationError("InletValve", "no valve is set");
  // There is no early return between these checks, so each missing part gets its own report in a
  // single start.
  if (outlet_valve_.Get() == nullptr) ReportConfigurationError("OutletValve", "no valve is set");
  if (brake_slider_.Get() == nullptr) ReportConfigurationError("BrakeSlider", "no slider is set");
  if (needle_.Get() == nullptr) ReportConfigurationError("Needle", "no needle is set");
  if (steam_particles_.Get() == nullptr)
    ReportConfigurationError("SteamParticles", "no particle system is set");
  // Testing the state instead of the two references covers a missing animation, a missing clip and
  // a clip that yielded no state.
  if (governor_state_.Get() == nullptr)
    ReportConfigurationError("GovernorAnimation", "no governor animation and clip are set");
}

// Gives the valve's angle as a fraction of its initial maximum: 45 of 90 is 0.5. A missing valve
// or a zero maximum counts as closed, which also avoids dividing by zero.
float PuzzleItemMultiModeRotor::Opening(const PuzzleItemRotateBetweenPoints* valve) {
  if (valve == nullptr || valve->InitialMaxAngle() == 0.0f) return 0.0f;
  return valve->Angle() / valve->InitialMaxAngle();
}

float PuzzleItemMultiModeRotor::GetInletOpening() const { return Opening(inlet_valve_.Get()); }
float PuzzleItemMultiModeRotor::GetOutletOpening() const { return Opening(outlet_valve_.Get()); }

void PuzzleItemMultiModeRotor::SetGovernorTime(float t) {
  if (engine::AnimationState* state = governor_state_.Get()) {
    // Zero speed keeps the animation from advancing by itself between calls.
    state->SetSpeed(0.0f);
    state->SetNormalizedTime(t);
  }
}

void PuzzleItemMultiModeRotor::DriveSteamLoops(float change, float dt, float k) {
  float rising = 0.0f;
  float falling = 0.0f;
  // The change per second: 0.002 over a step of 0.02 gives 0.1. A zero step gives 0 instead of a
  // division by zero.
  const float rate = dt > 0.0f ? std::abs(change / dt) : 0.0f;
  // One loop gets a level and the other gets 0, so it fades out. A changing speed is heard by its
  // rate, with a floor so that slow changes stay audible. A steady speed gives that same floor
  // once the governor is within 0.01 of it, and the catch-up level while the governor is further
  // away.
  if (change > 0.0f) {
    rising = std::max(rate, steam_audio_min_volume_);
  } else if (change < 0.0f) {
    falling = std::max(rate, steam_audio_min_volume_);
  } else if (std::abs(governor_position_ - speed_) <= 0.01f) {
    (steam_on_ ? rising : falling) = steam_audio_min_volume_;
  } else if (speed_ > 0.0f) {
    rising = steam_audio_catch_up_volume_;
  } else {
    falling = steam_audio_catch_up_volume_;
  }
  DriveLoop(rising_audio_.Get(), rising, k);
  DriveLoop(falling_audio_.Get(), falling, k);
}

void PuzzleItemMultiModeRotor::StepGovernor(float dt, float k) {
  PuzzleItemCollidingSlider* brake = brake_slider_.Get();
  // The x of this cross product equals the z of the pivot's forward, so its sign tells which way
  // the cam faces.
  const Vector3 c = Vector3::Cross(
      cam_pivot_.Get() != nullptr ? cam_pivot_.Get()->Forward() : Vector3::Forward(),
      Vector3(0, -1, 0));
  // The acceleration's sign decides this, not the velocity's: with the forward's z at zero or
  // above, a downward pull presses into the brake, otherwise an upward one does.
  const bool into_brake =
      (c.x < 0.0f && governor_acceleration_ > 0.0f) || (c.x >= 0.0f && governor_acceleration_ < 0.0f);
  const float length = brake->Length();
  // The larger the cam profile at this height, the less room the slider has: a profile of 1 leaves
  // none, so a slider position above 0 blocks.
  const float clearance = length * (1.0f - cam_profile_.Evaluate(governor_position_));
  const bool blocked = into_brake && brake->NormalisedPosition() > clearance;
  AudioEventSource* governor_loop = governor_loop_audio_.Get();
  // A solved brake holds the governor whichever way it is pulled. Returning before the integration
  // freezes its position, so it can be caught near the top and stay there.
  if (blocked || brake->IsSolved()) {
    governor_velocity_ = 0.0f;
    if (governor_loop != nullptr)
      governor_loop->SetVolume(Mathf::Lerp(governor_loop->Volume(), 0.0f, k));
    return;
  }
  // Taken before a bounce changes the velocity, so the impact and the moving loop are both scaled
  // by the speed of arrival.
  const float w = Mathf::InverseLerp(0.0f, hit_full_speed_, std::abs(governor_velocity_));
  // The previous step may have carried the governor past an end; it is put back here, with the hit
  // sound and the rebound.
  if (governor_position_ < 0.0f) {
    governor_position_ = 0.0f;
    if (AudioEventSource* hit = lower_hit_audio_.Get()) {
      hit->SetVolume(Mathf::Lerp(hit_min_volume_, 1.0f, w));
      hit->Play();
    }
    // Arriving at -0.8 with a bounce of 0.25 gives a rebound of 0.2. An arrival no faster than the
    // bounce speed gives 0, which ends the series of bounces.
    governor_velocity_ =
        std::abs(governor_velocity_) > bounce_speed_ ? -governor_velocity_ * lower_bounce_ : 0.0f;
  } else if (governor_position_ > 1.0f) {
    governor_position_ = 1.0f;
    if (AudioEventSource* hit = upper_hit_audio_.Get()) {
      hit->SetVolume(Mathf::Lerp(hit_min_volume_, 1.0f, w));
      hit->Play();
    }
    governor_velocity_ =
        governor_velocity_ > bounce_speed_ ? -governor_velocity_ * upper_bounce_ : 0.0f;
  }
  governor_velocity_ += governor_acceleration_ * dt;
  // Between the ends the governor moves freely. At an end it moves if its velocity points inward;
  // otherwise the velocity is cleared, so it does not build up against the stop, and the position
  // stays exactly on the end, so the hit sound is not repeated.
  if (governor_position_ > 0.0f && governor_position_ < 1.0f) {
    governor_position_ += governor_velocity_ * dt;
  } else if (governor_position_ >= 1.0f) {
    if (governor_velocity_ < 0.0f)
      governor_position_ = 1.0f + governor_velocity_ * dt;
    else
      governor_velocity_ = 0.0f;
  } else {
    if (governor_velocity_ > 0.0f)
      governor_position_ = governor_velocity_ * dt;
    else
      governor_velocity_ = 0.0f;
  }
  if (governor_loop != nullptr) {
    // A stopped loop fades in from silence; it is started below once its volume has risen to the
    // threshold.
    if (!governor_loop->IsPlaying()) governor_loop->SetVolume(0.0f);
    const float volume = Mathf::Lerp(governor_loop->Volume(), w, k);
    governor_loop->SetVolume(volume);
    if (std::abs(volume) < kSilent)
      governor_loop->Stop();
    else if (!governor_loop->IsPlaying())
      governor_loop->Play();
  }
}

void PuzzleItemMultiModeRotor::StepVisuals(float inlet, float outlet, float dt, float k) {
  // At zero speed the needle shows the inlet opening alone; as the speed rises it swings toward
  // its full speed angle.
  const float target =
      Mathf::SmoothStep(needle_inlet_angle_ * inlet, needle_full_speed_angle_, speed_);
  needle_angle_ = Mathf::Lerp(needle_angle_, target, needle_smoothing_);
  const float noise =
      Mathf::PerlinNoise(engine::Time::FixedTime() * needle_jitter_frequency_, 0.0f);
  // Noise of 0.75 adds half the jitter angle and 0.25 takes off as much, both scaled by the inlet
  // opening. The jitter is added to the shown angle and not stored, so it does not feed back into
  // the smoothing.
  needle_.Get()->SetLocalRotation(engine::Quaternion::Euler(
      0.0f, 0.0f, needle_angle_ + needle_jitter_angle_ * inlet * (noise - 0.5f) * 2.0f));

  engine::ParticleSystem* jet = steam_particles_.Get();
  // The jet stays shut while the governor is within the running margin of the top. Below that the
  // stronger of the scaled motion and the inlet counts, times the outlet: a factor of 0.5, a speed
  // of 0.8, a lower governor, an inlet of 0.3 and a full outlet give 0.4. A closed outlet gives 0.
  float u = 0.0f;
  if (governor_position_ < 1.0f - running_margin_)
    u = std::max(particle_speed_factor_ * std::max(speed_, governor_position_), inlet) * outlet;
  jet->SetStartSpeed(Mathf::Lerp(0.0f, jet_start_speed_, u));
  const float e = Mathf::Lerp(0.0f, jet_emission_rate_, u);
  jet->SetEmissionRate(e);
  if (e > 0.0f && !jet->IsPlaying())
    jet->Play();
  else if (e <= 0.0f && jet->IsPlaying())
    jet->Stop();
  DriveLoop(jet_hiss_.Get(), Mathf::InverseLerp(0.0f, jet_emission_rate_, e), k);

  const float glow_target = Mathf::Lerp(glow_inlet_factor_ * inlet, 1.0f, speed_);
  glow_ = Mathf::Lerp(glow_, glow_target, glow_smoothing_);
  // Needs the glow of the step before, which is why previous_glow_ is replaced at the very end.
  glow_rate_ = dt > 0.0f ? (glow_ - previous_glow_) / dt : 0.0f;
  if (engine::Renderer* renderer = glow_renderer_.Get()) {
    if (engine::Material* material = renderer->Material()) {
      material->SetFloat(kGovernorProperty, governor_position_);
      material->SetFloat(kGlowProperty, glow_);
    }
  }
  scroll_value_ += dt * Mathf::Lerp(scroll_speed_closed_, scroll_speed_open_, inlet - outlet) +
                   scroll_rate_factor_ * glow_rate_;
  // The governor's share is added on output and not stored, so it shifts the scroll without
  // accumulating in it.
  if (LevelValue* scroller = scroller_.Get())
    scroller->SetLevel(scroll_value_ + scroll_governor_factor_ * governor_position_);
  previous_glow_ = glow_;
}

void PuzzleItemMultiModeRotor::SetHintAvailable(bool available) {
  if (GetHintLink() == nullptr) return;
  if (HintManager* hints = HintManager::Instance()) hints->SetHintAvailable(this, available);
}

void PuzzleItemMultiModeRotor::StepSolve() {
  const bool valves_solved = inlet_valve_.Get()->IsSolved() && outlet_valve_.Get()->IsSolved();
  if (valves_solved && governor_position_ > 1.0f - running_margin_) {
    // running_ stays false while nobody listens, so a handler added later is still told at a
    // following step.
    if (!running_ && RunningStarted.HasHandlers()) {
      running_ = true;
      RunningStarted.Invoke(this);
    }
    // The brake counts toward solving while both valves are solved and the governor is up; with a
    // margin of 0.05 that means above 0.95.
    if (brake_slider_.Get()->IsSolved()) {
      ItemSolved();
      SetHintAvailable(false);
    }
  } else {
    if (running_ && RunningStopped.HasHandlers()) {
      running_ = false;
      RunningStopped.Invoke(this);
    }
    // Reached at every step in which the valves or the governor fall short, so a solve does not
    // outlast its conditions.
    Unsolve();
    SetHintAvailable(true);
  }
}

void PuzzleItemMultiModeRotor::FixedUpdate() {
  // With the steam off nothing is stepped, and the values stay as SetSteamOn or LoadState left
  // them.
  if (!steam_on_ || IsMisconfigured()) return;
  const float dt = engine::Time::FixedDeltaTime();
  const float k = MathUtil::Damp(audio_damping_);
  engine::Animation* animation = governor_animation_.Get();
  // The animation has to be playing for the pose set below to show. Start has already required the
  // clip.
  if (animation != nullptr && !animation->IsPlaying()) animation->Play(governor_clip_.Get()->Name());
  const float inlet = GetInletOpening();
  const float outlet = GetOutletOpening();
  const float before = speed_;
  // The inlet and outlet rates are per second, while the decay is taken off whole at each step.
  // From 0.5, with a full inlet at rate 0.5, a closed outlet, a step of 0.02 and a decay of 0.001,
  // the speed becomes 0.509.
  speed_ = Mathf::Clamp01(speed_ + inlet * inlet_rate_ * dt - outlet * outlet_rate_ * dt -
                          speed_decay_);
  // The change is measured after clamping, so a speed held at 0 or 1 counts as steady.
  DriveSteamLoops(speed_ - before, dt, k);
  // With lifts of -1 and 3, a speed of 0.25 balances the governor; below that it is pulled down
  // and above it is lifted.
  governor_acceleration_ = Mathf::Lerp(governor_lift_, governor_lift_at_full_speed_, speed_);
  StepGovernor(dt, k);
  SetGovernorTime(governor_position_);
  StepVisuals(inlet, outlet, dt, k);
  StepSolve();
}

void PuzzleItemMultiModeRotor::SetSteamOn(bool on, bool immediate) {
  if (on == steam_on_) return;
  if (!on) {
    speed_ = 0.0f;
    const PuzzleItemCollidingSlider* brake = brake_slider_.Get();
    // A governor held by a solved brake keeps its height when the steam goes off.
    if (brake == nullptr || !brake->IsSolved()) {
      governor_position_ = 0.0f;
      SetGovernorTime(0.0f);
    }
    if (running_ && RunningStopped.HasHandlers()) RunningStopped.Invoke(this);
    running_ = false;
  } else if (immediate) {
    // Jumps straight to the end the valves lead to: an inlet of 0.6 against an outlet of 0.5 and a
    // decay of 0.001 gives 1. Without immediate, the machine runs up through the fixed steps.
    const float level = GetInletOpening() > GetOutletOpening() + speed_decay_ ? 1.0f : 0.0f;
    speed_ = governor_position_ = level;
    SetGovernorTime(level);
    // Set directly, so StepSolve does not raise RunningStarted for this jump.
    running_ = true;
  }
  steam_on_ = on;
}

std::unique_ptr<SavedState> PuzzleItemMultiModeRotor::CreateSavedState() {
  return std::make_unique<MultiModeRotorState>();
}

void PuzzleItemMultiModeRotor::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<MultiModeRotorState*>(&state);
  if (record == nullptr) return;
  // A machine left running comes back running; one held by its brake comes back held up.
  const PuzzleItemCollidingSlider* brake = brake_slider_.Get();
  // The record holds an end of the track, not the height in between: a governor at 0.6 with the
  // inlet ahead is saved as 1. The test matches the one in SetSteamOn.
  if (GetInletOpening() > GetOutletOpening() + speed_decay_)
    record->governor_position = 1.0f;
  else
    record->governor_position = brake != nullptr && brake->IsSolved() ? 1.0f : 0.0f;
  record->steam_on = steam_on_;
}

void PuzzleItemMultiModeRotor::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const MultiModeRotorState*>(&state);
  if (record == nullptr) return;
  float position = record->governor_position;
  // Comparisons with NaN are false, so clamping alone cannot be relied on to catch it.
  if (!std::isfinite(position)) {
    engine::Log::Warning("A saved governor position is not finite; it starts at 0", this);
    position = 0.0f;
  }
  governor_position_ = Mathf::Clamp01(position);
  // Assigned directly because SetSteamOn would overwrite the speed and the governor's position.
  steam_on_ = record->steam_on;
  // SaveState writes exactly 0 or 1, so an exact comparison works. Without full speed, a governor
  // restored to the top could start to sink at the first step.
  if (governor_position_ == 1.0f) speed_ = 1.0f;
  SetGovernorTime(governor_position_);
}

void PuzzleItemMultiModeRotor::RegisterType(engine::TypeBuilder<PuzzleItemMultiModeRotor>& t) {
  using C = PuzzleItemMultiModeRotor;
  // SteamOn is registered, so steam can be on from the start; the speed and the governor's
  // position are not in this list and belong to the running simulation.
  t.Base<PuzzleItem>()
      .Description("Rotating steam powered object with multiple interaction modes based on state")
      .Field("SteamOn", &C::steam_on_)
      .Field("GovernorAnimation", &C::governor_animation_)
      .Field("GovernorClip", &C::governor_clip_)
      .Field("InletValve", &C::inlet_valve_)
      .Field("OutletValve", &C::outlet_valve_)
      .Field("BrakeSlider", &C::brake_slider_)
      .Field("GizmoReference", &C::gizmo_reference_)
      .Field("CamPivot", &C::cam_pivot_)
      .Field("CamProfile", &C::cam_profile_)
      .Field("CamSweepAngle", &C::cam_sweep_angle_)
      .Field("InletRate", &C::inlet_rate_)
      .Field("OutletRate", &C::outlet_rate_)
      .Field("SpeedDecay", &C::speed_decay_)
      .Field("GovernorLift", &C::governor_lift_)
      .Field("GovernorLiftAtFullSpeed", &C::governor_lift_at_full_speed_)
      .Field("UpperBounce", &C::upper_bounce_)
      .Field("LowerBounce", &C::lower_bounce_)
      .Field("BounceSpeed", &C::bounce_speed_)
      .Field("Needle", &C::needle_)
      .Field("NeedleFullSpeedAngle", &C::needle_full_speed_angle_)
      .Field("NeedleInletAngle", &C::needle_inlet_angle_)
      .Field("NeedleSmoothing", &C::needle_smoothing_)
      .Field("NeedleJitterAngle", &C::needle_jitter_angle_)
      .Field("NeedleJitterFrequency", &C::needle_jitter_frequency_)
      .Field("GlowRenderer", &C::glow_renderer_)
      .Field("ScrollGovernorFactor", &C::scroll_governor_factor_)
      .Field("ScrollRateFactor", &C::scroll_rate_factor_)
      .Field("ScrollSpeedOpen", &C::scroll_speed_open_)
      .Field("ScrollSpeedClosed", &C::scroll_speed_closed_)
      .Field("GlowInletFactor", &C::glow_inlet_factor_)
      .Field("GlowSmoothing", &C::glow_smoothing_)
      .Field("SteamParticles", &C::steam_particles_)
      .Field("ParticleSpeedFactor", &C::particle_speed_factor_)
      .Field("RunningMargin", &C::running_margin_)
      .Field("RisingAudio", &C::rising_audio_)
      .Field("FallingAudio", &C::falling_audio_)
      .Field("UpperHitAudio", &C::upper_hit_audio_)
      .Field("LowerHitAudio", &C::lower_hit_audio_)
      .Field("GovernorLoopAudio", &C::governor_loop_audio_)
      .Field("HitMinVolume", &C::hit_min_volume_)
      .Field("HitFullSpeed", &C::hit_full_speed_)
      .Field("AudioDamping", &C::audio_damping_)
      .Field("SteamAudioMinVolume", &C::steam_audio_min_volume_)
      .Field("SteamAudioCatchUpVolume", &C::steam_audio_catch_up_volume_);
}

}  // namespace cindral
