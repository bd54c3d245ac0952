/*
 * Turns three handle values into one pressure, and the pressure into a wheel speed, two flows, a
 * gauge clip and a needle. On each frame Update takes over any restored power, lets UpdateTargets
 * set the targets, eases the shown values towards them and then calls the needle and effect steps.
 * Pressure itself jumps at once; speed, flows and gauge lag behind. Subclasses shape the result
 * through ValvesActive, NeedleTarget, JitterScale and UpdateEffects.
 */
#include "game/puzzles/families/PuzzleItemSteamPistonPressureBase.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/HeldClip.h"

namespace cindral {

using engine::Mathf;

namespace {

// Only reports the gap; Start carries on, and a machine with missing parts still runs with the
// rest.
void RequireSet(bool set, const char* what, const engine::Object* owner) {
  if (!set)
    engine::Log::Error(engine::Str("The steam piston has no ", what, "; it is skipped"), owner);
}

}  // namespace

void PuzzleItemSteamPistonPressureBase::Start() {
  gauge_state_ = HeldClip::Start(gauge_animation_.Get(), false);
  flow_state_a_ = HeldClip::Start(flow_animation_a_.Get(), true);
  flow_state_b_ = HeldClip::Start(flow_animation_b_.Get(), true);
  // Power restored through the rumble wins over the powered_ setting. Without it, the setting goes
  // through SetPowered so that the rumble and the handle latches match it from the start.
  if (!TakeRestoredPower()) SetPowered(powered_);
  RequireSet(handle_a_.Get() != nullptr, "handle A", this);
  RequireSet(handle_b_.Get() != nullptr, "handle B", this);
  RequireSet(handle_c_.Get() != nullptr, "handle C", this);
  RequireSet(pressure_item_.Get() != nullptr, "pressure item", this);
  RequireSet(wheel_.Get() != nullptr, "wheel", this);
  RequireSet(needle_.Get() != nullptr, "needle", this);
  // UpdateNeedle applies its angle on top of this resting rotation, so it has to be read before
  // the first frame moves the needle.
  if (engine::Transform* needle = needle_.Get()) needle_rotation_ = needle->LocalRotation();
  main_emitter_.Capture(main_steam_.Get());
}

void PuzzleItemSteamPistonPressureBase::SetPowered(bool on) {
  powered_ = on;
  if (SteamRumble* rumble = rumble_.Get()) {
    rumble->SetPowered(on);
  } else {
    engine::Log::Error("The steam piston has no rumble to power", this);
  }
  // Handle C is left out: its latch does not depend on power.
  for (PuzzleItemAutoRotateBetweenPoints* handle : {handle_a_.Get(), handle_b_.Get()}) {
    if (handle == nullptr) continue;
    // Powered, A and B latch open past half their travel; unpowered never, so they fall closed
    // (woken, or a handle asleep at its top would stay there).
    handle->SetAngleToPushToMax(on ? handle->MaxAngle() * 0.5f : handle->MaxAngle());
    if (!on) handle->Wake();
  }
}

// A missing handle counts as unsolved, so without A or B the event is never raised.
bool PuzzleItemSteamPistonPressureBase::BothFirstSolved() const {
  const PuzzleItem* a = handle_a_.Get();
  const PuzzleItem* b = handle_b_.Get();
  return a != nullptr && b != nullptr && a->IsSolved() && b->IsSolved();
}

// The cases are tested in order: no power, inactive valves, locked, normal. Each of the first
// three returns early, so what it does not assign keeps its last value.
void PuzzleItemSteamPistonPressureBase::UpdateTargets() {
  PuzzleItem* item = pressure_item_.Get();
  if (!powered_) {
    pressure_ = 0.0f;
    // Only the targets drop to 0; the wheel and flows then run down gradually in Update.
    // first_two_solved_ is kept, so a power cut alone does not raise the event again.
    target_speed_ = target_flow_a_ = target_flow_b_ = gauge_target_ = 0.0f;
    if (item != nullptr) item->SetState(PuzzleItem::kDisabled);
    return;
  }
  if (!ValvesActive()) return;
  float a = GetHandleValue(handle_a_.Get());
  float b = GetHandleValue(handle_b_.Get());
  // Three fully open handles give 3; A half open with B and C full gives 2.5.
  pressure_ = a + b + GetHandleValue(handle_c_.Get());
  // Locked, the targets ignore the handles, though pressure_ still follows them. The item state
  // and the event are not touched.
  if (locked_at_full_) {
    target_speed_ = speed_by_pressure_.max;
    gauge_target_ = gauge_by_pressure_.max;
    target_flow_b_ = flow_by_pressure_.max;
    target_flow_a_ = LockedFlowA();
    return;
  }
  target_speed_ = speed_by_pressure_.Evaluate(pressure_);
  float flow = flow_by_pressure_.Evaluate(pressure_);
  // Each flow is the shared flow scaled by its own handle: a flow of 3 with A at 0.5 gives A a
  // target of 1.5.
  target_flow_a_ = flow * a;
  target_flow_b_ = flow * b;
  gauge_target_ = gauge_by_pressure_.Evaluate(pressure_);
  if (item != nullptr) {
    // The item needs the full 3, so a single handle slightly short of its end keeps it disabled.
    item->SetState(pressure_ < 3.0f ? PuzzleItem::kDisabled : PuzzleItem::kActive);
  }
  bool both = BothFirstSolved();
  if (both && !first_two_solved_) {
    // The flag is set before the event is raised and cleared once either handle is no longer
    // solved, so the event comes once per solving and not on every frame.
    first_two_solved_ = true;
    FirstTwoHandlesSolved.Invoke(this);
  } else if (!both) {
    first_two_solved_ = false;
  }
}

bool PuzzleItemSteamPistonPressureBase::TakeRestoredPower() {
  // The machine saves nothing, but the rumble it powers keeps the flag: a graph that powered it
  // before the game was saved finds it powered again once the game is continued, whether the
  // scene's saved state comes before the machine's first frame or after it.
  SteamRumble* rumble = rumble_.Get();
  // Taken at most once, so a later SetPowered call is not overwritten by the restored flag on the
  // next frame.
  if (power_restored_ || rumble == nullptr || !rumble->Restored()) return false;
  power_restored_ = true;
  SetPowered(rumble->Powered());
  return true;
}

void PuzzleItemSteamPistonPressureBase::Update() {
  float dt = engine::Time::DeltaTime();
  TakeRestoredPower();
  UpdateTargets();

  // Each frame closes a share of the remaining gap: a rate of 4 at 0.02 seconds closes 8 percent.
  // Rate times dt has to stay below 1, or the value overshoots its target.
  speed_ += (target_speed_ - speed_) * speed_rate_ * dt;
  flow_a_ += (target_flow_a_ - flow_a_) * flow_rate_ * dt;
  flow_b_ += (target_flow_b_ - flow_b_) * flow_rate_ * dt;

  if (engine::AnimationState* state = flow_state_b_.Get()) state->SetSpeed(flow_b_);
  if (engine::AnimationState* state = flow_state_a_.Get()) state->SetSpeed(flow_a_);
  if (engine::AnimationState* state = gauge_state_.Get()) {
    // The clip's own time serves as the eased value, so no separate field holds it.
    float t = state->NormalizedTime();
    state->SetNormalizedTime(t + (gauge_target_ - t) * speed_rate_ * dt);
  }
  if (engine::Transform* wheel = wheel_.Get()) {
    wheel->Rotate(engine::Vector3::Forward(), speed_ * dt);
  }
  if (SteamRumble* rumble = rumble_.Get()) rumble->SetRunning(pressure_ < 2.0f);
  UpdateNeedle();
  UpdateEffects();
}

void PuzzleItemSteamPistonPressureBase::UpdateNeedle() {
  needle_angle_ =
      Mathf::Lerp(needle_angle_, NeedleTarget(), needle_blend_ * engine::Time::DeltaTime());
  float noise = Mathf::PerlinNoise(engine::Time::CurrentTime() * sway_frequency_, 0.0f);
  // Noise from 0 to 1 becomes a sway from -1 to 1 before scaling: scale 2, amplitude 18 and noise
  // 0.75 give 18 degrees. It is kept apart from needle_angle_, so the sway never feeds into the
  // easing.
  jitter_ = JitterScale() * sway_amplitude_ * (noise - 0.5f) * 2.0f;
  if (engine::Transform* needle = needle_.Get()) {
    needle->SetLocalRotation(needle_rotation_ *
                             engine::Quaternion::Euler(needle_axis_ * (needle_angle_ + jitter_)));
  }
}

// SetPowered and LockAtFull are registered as messages, so they can be called by name as well as
// from code.
void PuzzleItemSteamPistonPressureBase::RegisterType(
    engine::TypeBuilder<PuzzleItemSteamPistonPressureBase>& t) {
  using C = PuzzleItemSteamPistonPressureBase;
  t.Base<engine::Behaviour>()
      .Field("powered", &C::powered_)
      .Field("handleA", &C::handle_a_)
      .Field("handleB", &C::handle_b_)
      .Field("handleC", &C::handle_c_)
      .Field("wheel", &C::wheel_)
      .Field("speedRate", &C::speed_rate_)
      .Field("speedByPressure", &C::speed_by_pressure_)
      .Field("flowAnimationA", &C::flow_animation_a_)
      .Field("flowAnimationB", &C::flow_animation_b_)
      .Field("flowRate", &C::flow_rate_)
      .Field("flowByPressure", &C::flow_by_pressure_)
      .Field("gaugeAnimation", &C::gauge_animation_)
      .Field("gaugeByPressure", &C::gauge_by_pressure_)
      .Field("pressureItem", &C::pressure_item_)
      .Field("rumble", &C::rumble_)
      .Field("needle", &C::needle_)
      .Field("needleAxis", &C::needle_axis_)
      .Field("needleMaxAngle", &C::needle_max_angle_)
      .Field("needleBlend", &C::needle_blend_)
      .Field("swayFrequency", &C::sway_frequency_)
      .Field("swayAmplitude", &C::sway_amplitude_)
      .Field("mainSteam", &C::main_steam_)
      .Message("SetPowered", &C::SetPowered)
      .Message("LockAtFull", &C::LockAtFull);
}

}  // namespace cindral
