/*
 * Runs a double-acting piston from two inputs that a subclass passes to Step. Simulate turns them
 * into velocity_ and position_, then UpdateCrankAndWheel derives the crank angle and the wheel
 * speed from the position, and UpdateVisuals drives glows, gauges, leaks and rumble. Start must
 * have run first, since it fetches the animation states and captures the steam emitters that the
 * step writes to. The rod is aimed separately in Update. Saving keeps position, acceleration,
 * direction and the solved flag, while velocity restarts at zero.
 */
#include "game/puzzles/families/PuzzleItemSteamPistonDoubleActingBase.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/HeldClip.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// The saved names are given apart from the members, so a member can be renamed here without
// changing the name it is saved under.
void SteamPistonState::RegisterFields(SavedStateBuilder<SteamPistonState>& b) {
  using S = SteamPistonState;
  b.Base<SavedState>()
      .Field("position", &S::position)
      .Field("acceleration", &S::acceleration)
      .Field("direction", &S::direction)
      .Field("configurationSolved", &S::configuration_solved);
}

// Sets up clips that are never left to run by themselves. The piston clip plays at speed 0 and its
// normalized time follows the stroke: position 5 of 10 shows the clip's middle. A subclass that
// calls SetStartPosition before this gets the right first pose.
void PuzzleItemSteamPistonDoubleActingBase::Start() {
  engine::Animation* piston = piston_animation_.Get();
  engine::AnimationClip* clip = piston_clip_.Get();
  if (piston != nullptr && clip != nullptr) {
    // The clip is added only when the animation does not have it yet, because Play and GetState
    // below look it up by name.
    if (piston->GetClip(clip->Name()) == nullptr) piston->AddClip(clip, clip->Name());
    piston->Play(clip->Name());
    if (engine::AnimationState* state = piston->GetState(clip->Name())) {
      state->SetSpeed(0.0f);
      state->SetNormalizedTime(position_ / kStroke);
      piston_state_ = state;
    }
  }
  leak_a_.Capture(steam_a_.Get());
  leak_b_.Capture(steam_b_.Get());
  acceleration_ = normal_acceleration_;
  wheel_state_ = HeldClip::Start(wheel_animation_.Get(), false);
}

// In this class powered_ gates only the leak steam. The piston moves on whatever inputs Step
// receives, so a subclass has to pass zeros if no power should mean no push. A missing rumble is
// logged, but the flag is still set.
void PuzzleItemSteamPistonDoubleActingBase::SetPowered(bool on) {
  powered_ = on;
  if (SteamRumble* rumble = rumble_.Get()) {
    rumble->SetPowered(on);
  } else {
    engine::Log::Error("The steam piston has no rumble to power", this);
  }
}

// With the default settings this is 0.5 + (1.3 - 0.5) * 0.5 = 0.9.
float PuzzleItemSteamPistonDoubleActingBase::RunningAcceleration() const {
  return normal_acceleration_ + (solved_acceleration_ - normal_acceleration_) * 0.5f;
}

// Blends the straight line t with the smooth step mirrored about that line; a blend of 0 gives the
// plain line. An override should return 0 at t = 0 and 1 at t = 1, or the crank jumps when
// direction_ flips at an end.
float PuzzleItemSteamPistonDoubleActingBase::CrankCurve(float t) const {
  return Mathf::Lerp(t, 2.0f * t - MathUtil::SmoothStepTerms(t), crank_curve_blend_);
}

// Play and Stop are called only when the emitting state has to change, so this can be called every
// step without restarting the system.
void PuzzleItemSteamPistonDoubleActingBase::RunWhile(engine::ParticleSystem* system, bool on) {
  if (system == nullptr) return;
  if (on && !system->IsEmitting()) {
    system->Play();
  } else if (!on && system->IsEmitting()) {
    system->Stop();
  }
}

// The order matters: the crank reads the position and direction that Simulate has just set, and
// the rumble reads its velocity.
void PuzzleItemSteamPistonDoubleActingBase::Step(float a, float b, float dt) {
  Simulate(a, b, dt);
  UpdateCrankAndWheel();
  UpdateVisuals(a, b);
}

// Acceleration and damping apply once per call, and only the position is scaled by dt, so the step
// rate changes how the piston feels. With b = 1, a = 0, acceleration 0.5 and damping 0.1, velocity
// settles where v = (v + 0.5) * 0.9, which is 4.5 units a second.
void PuzzleItemSteamPistonDoubleActingBase::Simulate(float a, float b, float dt) {
  acceleration_ = Mathf::Lerp(acceleration_,
                              configuration_solved_ ? solved_acceleration_ : normal_acceleration_,
                              acceleration_ramp_ * dt);
  // Both bounds are strict and leave one unit at each end, so a piston near an end is damped
  // whatever its speed.
  bool mid_stroke_slow = position_ > 1.0f && position_ < 9.0f && std::fabs(velocity_) < slow_speed_;
  bool damped = configuration_solved_ || AlwaysDamped() || !mid_stroke_slow;
  velocity_ = velocity_ - a * acceleration_ + acceleration_ * b;
  if (damped) velocity_ -= velocity_ * damping_;
  position_ += velocity_ * dt;
  // The position is clamped before anything reads it, so position_ / kStroke stays within 0 to 1.
  // Landing exactly on an end is not a hit.
  if (position_ < 0.0f || position_ > kStroke) {
    bool low = position_ < 0.0f;
    position_ = low ? 0.0f : kStroke;
    if (configuration_solved_) {
      velocity_ = -velocity_ * bounce_;
      // Direction flips only here, in the solved configuration: 1 after the low end, 0 after the
      // high end. Otherwise the crank swings to and fro over the same half turn instead of going
      // round.
      direction_ = low ? 1 : 0;
    } else if (damped) {
      // Outside the configuration a damped hit returns a fifth of the speed: -5 becomes 1.
      velocity_ *= -0.2f;
    }
  }
  if (engine::AnimationState* state = piston_state_.Get()) {
    state->SetNormalizedTime(position_ / kStroke);
  }
}

void PuzzleItemSteamPistonDoubleActingBase::UpdateCrankAndWheel() {
  // Upward strokes sweep 0 to 180 and downward ones -180 back to 0. As 180 and -180 are the same
  // pose, flipping direction_ at the top keeps the crank turning the same way.
  float angle = (direction_ == 1 ? 180.0f : -180.0f) * CrankCurve(position_ / kStroke);
  if (engine::Transform* crank = crank_.Get()) {
    // The angle is absolute, so the rotation is reset first; otherwise each step would add to the
    // last.
    crank->SetLocalRotation(Quaternion::Identity());
    crank->Rotate(Vector3::Forward(), angle);
  }
  float delta = Mathf::DeltaAngle(angle, crank_angle_);
  // A solved acceleration of 0 would divide by zero: the stopped easing.
  float running = solved_acceleration_ == 0.0f ? 0.0f : acceleration_ / solved_acceleration_;
  // The nearer the acceleration is to its solved value, the more slowly the wheel follows the
  // crank. At 0.5 of 1.3 the default ease is about 20 - 19 * 0.38 = 12.7, against 1 at full
  // acceleration.
  float ease = Mathf::Lerp(wheel_ease_stopped_, wheel_ease_running_, running);
  wheel_speed_ =
      Mathf::Lerp(wheel_speed_, delta * wheel_speed_factor_, ease * engine::Time::DeltaTime());
  // wheel_speed_ is in degrees per step, not per second, so no time factor is applied here.
  if (engine::Transform* wheel = wheel_.Get()) wheel->Rotate(Vector3::Forward(), wheel_speed_);
  if (engine::AnimationState* state = wheel_state_.Get()) {
    float span = wheel_animation_max_speed_ - wheel_animation_min_speed_;
    float normalised =
        span == 0.0f
            ? 0.0f
            : Mathf::Clamp01((std::fabs(wheel_speed_) - wheel_animation_min_speed_) / span);
    // With the default limits of 6 and 18, a wheel speed of 12 in either direction shows the
    // clip's middle.
    state->SetNormalizedTime(normalised);
  }
  if (PuzzleItem* item = wheel_item_.Get()) {
    bool fast = std::fabs(wheel_speed_) > wheel_item_speed_;
    // The state is set on every step, so the item drops back to disabled as soon as the wheel
    // slows or the item is solved.
    item->SetState(fast && !item->IsSolved() ? PuzzleItem::kActive : PuzzleItem::kDisabled);
  }
  // Stored last, because the delta above needs the angle of the previous step.
  crank_angle_ = angle;
}

// The jitter is part of the returned angle, which the caller passes back in on the next step.
// Noise of 0.5 adds nothing; with input 1, jitter 9 and noise 0.75 it adds 4.5 degrees. At input 0
// both the target and the jitter are 0.
float PuzzleItemSteamPistonDoubleActingBase::Gauge(float angle, float input, float noise) const {
  float g = Mathf::SmoothStep(angle, gauge_max_angle_ * input, gauge_blend_);
  return g + gauge_jitter_ * input * (noise - 0.5f) * 2.0f;
}

void PuzzleItemSteamPistonDoubleActingBase::UpdateVisuals(float a, float b) {
  // These lag behind the inputs, and the leaks below rely on that: a valve held at 0.5 settles at
  // a level of 0.5 * 0.5 = 0.25, and one held fully open or shut settles at 0.
  smoothed_a_ = Mathf::SmoothStep(smoothed_a_, a, glow_blend_);
  smoothed_b_ = Mathf::SmoothStep(smoothed_b_, b, glow_blend_);
  ColourHolder* glow_a = glow_a_.Get();
  ColourHolder* glow_b = glow_b_.Get();
  if (glow_b != nullptr) {
    // Glow A shows glow B's colour: kept as the scenes were tuned with it.
    if (glow_a != nullptr) {
      glow_a->colour =
          engine::Color(glow_b->colour.r, glow_b->colour.g, glow_b->colour.b, smoothed_a_);
    }
    glow_b->colour.a = smoothed_b_;
  }
  // The two gauges sample the noise along different axes, so their needles do not shake in step.
  float time = engine::Time::FixedTime() * gauge_jitter_frequency_;
  gauge_angle_a_ = Gauge(gauge_angle_a_, a, Mathf::PerlinNoise(time, 0.0f));
  gauge_angle_b_ = Gauge(gauge_angle_b_, b, Mathf::PerlinNoise(0.0f, time));
  if (engine::Transform* needle = gauge_needle_a_.Get()) {
    needle->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, gauge_angle_a_));
  }
  if (engine::Transform* needle = gauge_needle_b_.Get()) {
    needle->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, gauge_angle_b_));
  }
  // A leak is strongest on a half-open valve; both jets scale from steam A's values.
  leak_a_.SetLevelFrom(leak_a_, powered_ ? smoothed_a_ * (1.0f - a) : 0.0f);
  leak_b_.SetLevelFrom(leak_a_, powered_ ? smoothed_b_ * (1.0f - b) : 0.0f);
  if (SteamRumble* rumble = rumble_.Get()) rumble->SetRunning(std::fabs(velocity_) <= 0.1f);
}

// Keeps the rod's forward axis and turns its up axis towards the pin. A rod lying exactly on the
// pin gives no direction, so its rotation is left alone.
void PuzzleItemSteamPistonDoubleActingBase::Update() {
  engine::Transform* rod = rod_.Get();
  const engine::Transform* pin = crank_pin_.Get();
  if (rod == nullptr || pin == nullptr) return;
  Vector3 to_pin = pin->Position() - rod->Position();
  if (to_pin.SqrMagnitude() == 0.0f) return;
  rod->SetRotation(Quaternion::LookRotation(rod->Forward(), to_pin));
}

// SaveState and LoadState cast to this type and skip their own fields if given any other.
std::unique_ptr<SavedState> PuzzleItemSteamPistonDoubleActingBase::CreateSavedState() {
  return std::make_unique<SteamPistonState>();
}

void PuzzleItemSteamPistonDoubleActingBase::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  auto* saved = dynamic_cast<SteamPistonState*>(&state);
  if (saved == nullptr) return;
  saved->position = position_;
  saved->acceleration = acceleration_;
  saved->direction = direction_;
  saved->configuration_solved = configuration_solved_;
}

void PuzzleItemSteamPistonDoubleActingBase::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* saved = dynamic_cast<const SteamPistonState*>(&state);
  if (saved == nullptr) return;
  // Both values are checked before any of this class's fields is assigned, so a bad save cannot be
  // half applied. A NaN let in here would spread through every later step.
  if (!std::isfinite(saved->position) || !std::isfinite(saved->acceleration)) {
    engine::Log::Warning("The saved steam piston is not a number; it keeps its state", this);
    return;
  }
  position_ = Mathf::Clamp(saved->position, 0.0f, kStroke);
  acceleration_ = saved->acceleration;
  // Any value other than 1 becomes 0, the only other direction the simulation sets.
  direction_ = saved->direction == 1 ? 1 : 0;
  configuration_solved_ = saved->configuration_solved;
  // Loaded items rest; the inputs set the piston going again.
  velocity_ = 0.0f;
}

// Registers the settings, not the motion: position, acceleration, direction and the solved flag
// travel through SteamPistonState instead.
void PuzzleItemSteamPistonDoubleActingBase::RegisterType(
    engine::TypeBuilder<PuzzleItemSteamPistonDoubleActingBase>& t) {
  using C = PuzzleItemSteamPistonDoubleActingBase;
  t.Base<SaveableBehaviour>()
      .Field("powered", &C::powered_)
      .Field("pistonAnimation", &C::piston_animation_)
      .Field("pistonClip", &C::piston_clip_)
      .Field("normalAcceleration", &C::normal_acceleration_)
      .Field("solvedAcceleration", &C::solved_acceleration_)
      .Field("accelerationRamp", &C::acceleration_ramp_)
      .Field("damping", &C::damping_)
      .Field("slowSpeed", &C::slow_speed_)
      .Field("bounce", &C::bounce_)
      .Field("steamA", &C::steam_a_)
      .Field("steamB", &C::steam_b_)
      .Field("glowA", &C::glow_a_)
      .Field("glowB", &C::glow_b_)
      .Field("glowBlend", &C::glow_blend_)
      .Field("rumble", &C::rumble_)
      .Field("gaugeNeedleA", &C::gauge_needle_a_)
      .Field("gaugeNeedleB", &C::gauge_needle_b_)
      .Field("gaugeBlend", &C::gauge_blend_)
      .Field("gaugeMaxAngle", &C::gauge_max_angle_)
      .Field("gaugeJitter", &C::gauge_jitter_)
      .Field("gaugeJitterFrequency", &C::gauge_jitter_frequency_)
      .Field("crank", &C::crank_)
      .Field("rod", &C::rod_)
      .Field("crankPin", &C::crank_pin_)
      .Field("crankCurveBlend", &C::crank_curve_blend_)
      .Field("wheel", &C::wheel_)
      .Field("wheelSpeedFactor", &C::wheel_speed_factor_)
      .Field("wheelEaseStopped", &C::wheel_ease_stopped_)
      .Field("wheelEaseRunning", &C::wheel_ease_running_)
      .Field("wheelAnimationMinSpeed", &C::wheel_animation_min_speed_)
      .Field("wheelAnimationMaxSpeed", &C::wheel_animation_max_speed_)
      .Field("wheelItemSpeed", &C::wheel_item_speed_)
      .Field("wheelAnimation", &C::wheel_animation_)
      .Field("wheelItem", &C::wheel_item_)
      .Message("SetPowered", &C::SetPowered);
}

}  // namespace cindral
