#include "game/puzzles/families/PuzzleItemSteamPistonCollidingValves.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/HeldClip.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void ValveCollision::RegisterStruct(engine::StructBuilder<ValveCollision>& b) {
  b.Field("handle", &ValveCollision::handle)
      .Field("sliders", &ValveCollision::sliders)
      .Field("reference", &ValveCollision::reference);
}

void SteamPistonCollidingValvesState::RegisterFields(
    SavedStateBuilder<SteamPistonCollidingValvesState>& b) {
  using S = SteamPistonCollidingValvesState;
  b.Base<SavedState>()
      .Field("position", &S::position)
      .Field("acceleration", &S::acceleration)
      .Field("direction", &S::direction)
      .Field("configurationSolved", &S::configuration_solved)
      .Field("runningRaised", &S::running_raised);
}

void PuzzleItemSteamPistonCollidingValves::Start() {
  engine::Animation* piston = piston_animation_.Get();
  engine::AnimationClip* clip = piston_clip_.Get();
  if (piston != nullptr && clip != nullptr) {
    if (piston->GetClip(clip->Name()) == nullptr) piston->AddClip(clip, clip->Name());
    piston->Play(clip->Name());
    if (engine::AnimationState* state = piston->GetState(clip->Name())) {
      state->SetSpeed(0.0f);
      state->SetNormalizedTime(1.0f);
      piston_state_ = state;
    }
  }
  leak_a_.Capture(steam_a_.Get());
  leak_b_.Capture(steam_b_.Get());
  for (ValveCollision& entry : valve_collisions_) {
    if (PuzzleItemRotateBetweenPoints* handle = entry.handle.Get()) {
      entry.initial_min_angle = handle->MinAngle();
      entry.initial_max_angle = handle->MaxAngle();
    } else {
      engine::Log::Error("A valve collision of the steam piston has no handle; it is skipped",
                         this);
    }
  }
  if (PuzzleItemNotchedSlider* slider = slider_b_.Get()) {
    end_zone_ = slider->Limit() * 0.5f - end_zone_margin_;
  } else {
    engine::Log::Error("The steam piston has no slider B; its configuration is never reached",
                       this);
  }
  if (slider_a_.Get() == nullptr || slider_c_.Get() == nullptr) {
    engine::Log::Error("The steam piston lacks slider A or C; its configuration is never reached",
                       this);
  }
  if (handle_a_.Get() == nullptr || handle_b_.Get() == nullptr) {
    engine::Log::Error("The steam piston lacks a handle; that input reads as closed", this);
  }
  acceleration_ = normal_acceleration_;
  wheel_state_ = HeldClip::Start(wheel_animation_.Get(), false);
}

void PuzzleItemSteamPistonCollidingValves::SetPowered(bool on) {
  powered_ = on;
  if (SteamRumble* rumble = rumble_.Get()) {
    rumble->SetPowered(on);
  } else {
    engine::Log::Error("The steam piston has no rumble to power", this);
  }
}

void PuzzleItemSteamPistonCollidingValves::UpdateConfiguration() {
  const PuzzleItemNotchedSlider* a = slider_a_.Get();
  const PuzzleItemNotchedSlider* b = slider_b_.Get();
  const PuzzleItemNotchedSlider* c = slider_c_.Get();
  bool solved = a != nullptr && b != nullptr && c != nullptr && a->AtLowerLimit() &&
                b->AtUpperLimit() && c->AtLowerLimit();
  if (solved) {
    configuration_solved_ = true;
    float midpoint = normal_acceleration_ + (solved_acceleration_ - normal_acceleration_) * 0.5f;
    if (!running_raised_ && acceleration_ > midpoint && RunningStarted.HasHandlers()) {
      running_raised_ = true;
      RunningStarted.Invoke(this);
    }
  } else {
    configuration_solved_ = false;
    if (running_raised_ && RunningStopped.HasHandlers()) {
      running_raised_ = false;
      RunningStopped.Invoke(this);
    }
  }
}

bool PuzzleItemSteamPistonCollidingValves::Collide(ValveCollision& entry,
                                                   const PuzzleItemNotchedSlider& slider) {
  PuzzleItemRotateBetweenPoints* handle = entry.handle.Get();
  const engine::Transform* reference = entry.reference.Get();
  // An end zone of 0 or less would divide by zero and flip the deflection: no narrowing.
  if (handle == nullptr || reference == nullptr || end_zone_ <= 0.0f) return false;
  float sy = slider.GetTransform()->Position().y;
  float ry = reference->Position().y;
  float side = sy - ry > 0.0f ? 1.0f : -1.0f;
  float l = std::fabs(sy - (ry + side * collision_offset_));
  if (l >= collision_distance_) return false;
  float w = 1.0f - Mathf::Clamp01(l);
  float d = slider.GetNotchPosition();
  float z = end_zone_;
  float length = slider.Limit();
  if (d < z) {
    handle->SetMaxAngle(Mathf::Lerp(entry.initial_max_angle, max_deflection_, w * (1.0f - d / z)));
  } else if (d > length - z) {
    handle->SetMinAngle(w * min_deflection_ * (1.0f - (length - d) / z));
  } else {
    return false;
  }
  TouchInterface* receiver = handle->GetTouchInterface();
  if (receiver == nullptr || receiver->TouchCount() == 0) handle->Wake();
  return true;
}

void PuzzleItemSteamPistonCollidingValves::ApplyCollisions() {
  for (ValveCollision& entry : valve_collisions_) {
    PuzzleItemRotateBetweenPoints* handle = entry.handle.Get();
    if (handle == nullptr) continue;
    bool hit = false;
    // Each colliding slider sets the limit in turn; the last one wins.
    for (const engine::Ref<PuzzleItemNotchedSlider>& ref : entry.sliders) {
      const PuzzleItemNotchedSlider* slider = ref.Get();
      if (slider != nullptr && Collide(entry, *slider)) hit = true;
    }
    if (!hit) {
      handle->SetMinAngle(entry.initial_min_angle);
      handle->SetMaxAngle(entry.initial_max_angle);
    }
  }
}

void PuzzleItemSteamPistonCollidingValves::Simulate(float a, float b, float dt) {
  acceleration_ = Mathf::Lerp(acceleration_,
                              configuration_solved_ ? solved_acceleration_ : normal_acceleration_,
                              acceleration_ramp_ * dt);
  bool mid_stroke_slow = position_ > 1.0f && position_ < 9.0f && std::fabs(velocity_) < slow_speed_;
  bool damped = configuration_solved_ || !mid_stroke_slow;
  velocity_ = velocity_ - a * acceleration_ + acceleration_ * b;
  if (damped) velocity_ -= velocity_ * damping_;
  position_ += velocity_ * dt;
  if (position_ < 0.0f || position_ > kStroke) {
    bool low = position_ < 0.0f;
    position_ = low ? 0.0f : kStroke;
    if (configuration_solved_) {
      velocity_ = -velocity_ * bounce_;
      direction_ = low ? 1 : 0;
    } else if (damped) {
      velocity_ *= -0.2f;
    }
  }
  if (engine::AnimationState* state = piston_state_.Get()) {
    state->SetNormalizedTime(position_ / kStroke);
  }
}

void PuzzleItemSteamPistonCollidingValves::UpdateCrankAndWheel() {
  float t = position_ / kStroke;
  float c = Mathf::Lerp(t, 2.0f * t - MathUtil::SmoothStepTerms(t), crank_curve_blend_);
  float angle = (direction_ == 1 ? 180.0f : -180.0f) * c;
  if (engine::Transform* crank = crank_.Get()) {
    crank->SetLocalRotation(Quaternion::Identity());
    crank->Rotate(Vector3::Forward(), angle);
  }
  float delta = Mathf::DeltaAngle(angle, crank_angle_);
  // A solved acceleration of 0 would divide by zero: the stopped easing.
  float running = solved_acceleration_ == 0.0f ? 0.0f : acceleration_ / solved_acceleration_;
  float ease = Mathf::Lerp(wheel_ease_stopped_, wheel_ease_running_, running);
  wheel_speed_ =
      Mathf::Lerp(wheel_speed_, delta * wheel_speed_factor_, ease * engine::Time::DeltaTime());
  if (engine::Transform* wheel = wheel_.Get()) wheel->Rotate(Vector3::Forward(), wheel_speed_);
  if (engine::AnimationState* state = wheel_state_.Get()) {
    float span = wheel_animation_max_speed_ - wheel_animation_min_speed_;
    float normalised =
        span == 0.0f
            ? 0.0f
            : Mathf::Clamp01((std::fabs(wheel_speed_) - wheel_animation_min_speed_) / span);
    state->SetNormalizedTime(normalised);
  }
  if (PuzzleItem* item = wheel_item_.Get()) {
    bool fast = std::fabs(wheel_speed_) > wheel_item_speed_;
    item->SetState(fast && !item->IsSolved() ? PuzzleItem::kActive : PuzzleItem::kDisabled);
  }
  crank_angle_ = angle;
}

float PuzzleItemSteamPistonCollidingValves::Gauge(float angle, float input, float noise) {
  float g = Mathf::SmoothStep(angle, gauge_max_angle_ * input, gauge_blend_);
  return g + gauge_jitter_ * input * (noise - 0.5f) * 2.0f;
}

void PuzzleItemSteamPistonCollidingValves::RunExhaust(engine::ParticleSystem* exhaust,
                                                      const PuzzleItemRotateBetweenPoints* handle) {
  if (exhaust == nullptr) return;
  bool on = powered_ && handle != nullptr && handle->IsSolved();
  if (on && !exhaust->IsEmitting()) {
    exhaust->Play();
  } else if (!on && exhaust->IsEmitting()) {
    exhaust->Stop();
  }
}

void PuzzleItemSteamPistonCollidingValves::UpdateVisuals(float a, float b) {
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
  RunExhaust(exhaust_a_.Get(), handle_a_.Get());
  RunExhaust(exhaust_b_.Get(), handle_b_.Get());
  if (SteamRumble* rumble = rumble_.Get()) rumble->SetRunning(std::fabs(velocity_) <= 0.1f);
}

void PuzzleItemSteamPistonCollidingValves::FixedUpdate() {
  float dt = engine::Time::FixedDeltaTime();
  UpdateConfiguration();
  ApplyCollisions();
  float a = powered_ ? SteamEmitter::HandleValue(handle_a_.Get()) : 0.0f;
  float b = powered_ ? SteamEmitter::HandleValue(handle_b_.Get()) : 0.0f;
  Simulate(a, b, dt);
  UpdateCrankAndWheel();
  UpdateVisuals(a, b);
}

void PuzzleItemSteamPistonCollidingValves::Update() {
  engine::Transform* rod = rod_.Get();
  const engine::Transform* pin = crank_pin_.Get();
  if (rod == nullptr || pin == nullptr) return;
  Vector3 to_pin = pin->Position() - rod->Position();
  if (to_pin.SqrMagnitude() == 0.0f) return;
  rod->SetRotation(Quaternion::LookRotation(rod->Forward(), to_pin));
}

std::unique_ptr<SavedState> PuzzleItemSteamPistonCollidingValves::CreateSavedState() {
  return std::make_unique<SteamPistonCollidingValvesState>();
}

void PuzzleItemSteamPistonCollidingValves::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  auto* saved = dynamic_cast<SteamPistonCollidingValvesState*>(&state);
  if (saved == nullptr) return;
  saved->position = position_;
  saved->acceleration = acceleration_;
  saved->direction = direction_;
  saved->configuration_solved = configuration_solved_;
  saved->running_raised = running_raised_;
}

void PuzzleItemSteamPistonCollidingValves::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* saved = dynamic_cast<const SteamPistonCollidingValvesState*>(&state);
  if (saved == nullptr) return;
  if (!std::isfinite(saved->position) || !std::isfinite(saved->acceleration)) {
    engine::Log::Warning("The saved steam piston is not a number; it keeps its state", this);
    return;
  }
  position_ = Mathf::Clamp(saved->position, 0.0f, kStroke);
  acceleration_ = saved->acceleration;
  direction_ = saved->direction == 1 ? 1 : 0;
  configuration_solved_ = saved->configuration_solved;
  running_raised_ = saved->running_raised;
  // Loaded items rest; the inputs set the piston going again.
  velocity_ = 0.0f;
}

void PuzzleItemSteamPistonCollidingValves::RegisterType(
    engine::TypeBuilder<PuzzleItemSteamPistonCollidingValves>& t) {
  using C = PuzzleItemSteamPistonCollidingValves;
  t.Base<SaveableBehaviour>()
      .Description("Steam-powered piston, controlled by two input valves.")
      .Field("powered", &C::powered_)
      .Field("pistonAnimation", &C::piston_animation_)
      .Field("pistonClip", &C::piston_clip_)
      .Field("valveCollisions", &C::valve_collisions_)
      .Field("collisionDistance", &C::collision_distance_)
      .Field("collisionOffset", &C::collision_offset_)
      .Field("endZoneMargin", &C::end_zone_margin_)
      .Field("minDeflection", &C::min_deflection_)
      .Field("maxDeflection", &C::max_deflection_)
      .Field("handleA", &C::handle_a_)
      .Field("handleB", &C::handle_b_)
      .Field("sliderA", &C::slider_a_)
      .Field("sliderB", &C::slider_b_)
      .Field("sliderC", &C::slider_c_)
      .Field("normalAcceleration", &C::normal_acceleration_)
      .Field("solvedAcceleration", &C::solved_acceleration_)
      .Field("accelerationRamp", &C::acceleration_ramp_)
      .Field("damping", &C::damping_)
      .Field("slowSpeed", &C::slow_speed_)
      .Field("bounce", &C::bounce_)
      .Field("steamA", &C::steam_a_)
      .Field("steamB", &C::steam_b_)
      .Field("exhaustA", &C::exhaust_a_)
      .Field("exhaustB", &C::exhaust_b_)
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
