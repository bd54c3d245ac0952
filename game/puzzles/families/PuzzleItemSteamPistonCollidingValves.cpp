/*
 * Drives a steam piston from two valve handles whose angle limits change as sliders pass them.
 * Each fixed step checks the slider configuration, narrows or restores the handle limits, then
 * feeds the handle values to the base piston's Step and switches the exhausts. Start must come
 * first, because it captures the unnarrowed limits and the end zone that the collisions work from.
 * The running flag ties the start and stop events together and is saved with the piston's state.
 */
#include "game/puzzles/families/PuzzleItemSteamPistonCollidingValves.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"

namespace cindral {

using engine::Mathf;

void ValveCollision::RegisterStruct(engine::StructBuilder<ValveCollision>& b) {
  b.Field("handle", &ValveCollision::handle)
      .Field("sliders", &ValveCollision::sliders)
      .Field("reference", &ValveCollision::reference);
}

void SteamPistonCollidingValvesState::RegisterFields(
    SavedStateBuilder<SteamPistonCollidingValvesState>& b) {
  b.Base<SteamPistonState>().Field("runningRaised",
                                   &SteamPistonCollidingValvesState::running_raised);
}

void PuzzleItemSteamPistonCollidingValves::Start() {
  PuzzleItemSteamPistonDoubleActingBase::Start();
  // Collisions overwrite the handles' limits, so the originals are kept here, both to blend from
  // and to restore.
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
    // With a limit of 4 and a margin of 1 the zone is 4 x 0.5 - 1 = 1. Slider B's limit sets it
    // for the sliders of every entry; without slider B it stays 0 and nothing narrows.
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
}

void PuzzleItemSteamPistonCollidingValves::UpdateConfiguration() {
  const PuzzleItemNotchedSlider* a = slider_a_.Get();
  const PuzzleItemNotchedSlider* b = slider_b_.Get();
  const PuzzleItemNotchedSlider* c = slider_c_.Get();
  bool solved = a != nullptr && b != nullptr && c != nullptr && a->AtLowerLimit() &&
                b->AtUpperLimit() && c->AtLowerLimit();
  if (solved) {
    SetConfigurationSolved(true);
    // The flag keeps the event from repeating on later steps. With no handler it stays clear, so
    // one added later is still told while the machine runs. It is set before the call, so handlers
    // already read RunningRaised as true.
    if (!running_raised_ && Acceleration() > RunningAcceleration() &&
        RunningStarted.HasHandlers()) {
      running_raised_ = true;
      RunningStarted.Invoke(this);
    }
  } else {
    SetConfigurationSolved(false);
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
  // The offset point lies on the slider's own side of the reference; equal height counts as below.
  // With the reference at 0 and an offset of 0.25, a slider at -0.75 is measured from -0.25, so l
  // is 0.5.
  float side = sy - ry > 0.0f ? 1.0f : -1.0f;
  float l = std::fabs(sy - (ry + side * collision_offset_));
  if (l >= collision_distance_) return false;
  // Full effect at the offset point, fading to none one unit away, even where the collision
  // distance is larger.
  float w = 1.0f - Mathf::Clamp01(l);
  float d = slider.GetNotchPosition();
  float z = end_zone_;
  float length = slider.Limit();
  if (d < z) {
    // From 90 towards 0 with w = 1 and z = 1, a slider at d = 0.5 leaves a maximum of 45.
    handle->SetMaxAngle(Mathf::Lerp(entry.initial_max_angle, max_deflection_, w * (1.0f - d / z)));
  } else if (d > length - z) {
    // Mirrors the near end: with a length of 4, z = 1, w = 1 and a deflection of 30, d = 3.5 gives
    // a minimum of 15 and d = 4 the full 30.
    handle->SetMinAngle(w * min_deflection_ * (1.0f - (length - d) / z));
  } else {
    return false;
  }
  TouchInterface* receiver = handle->GetTouchInterface();
  // A handle without a touch interface counts as untouched and is woken too.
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
    // Restored only when no slider of the entry collided; otherwise the narrowing just set would
    // be undone.
    if (!hit) {
      handle->SetMinAngle(entry.initial_min_angle);
      handle->SetMaxAngle(entry.initial_max_angle);
    }
  }
}

void PuzzleItemSteamPistonCollidingValves::FixedUpdate() {
  // Runs before Step, so the acceleration it compares is the one left by the previous step.
  UpdateConfiguration();
  ApplyCollisions();
  const PuzzleItemRotateBetweenPoints* handle_a = handle_a_.Get();
  const PuzzleItemRotateBetweenPoints* handle_b = handle_b_.Get();
  // Without power both inputs are 0, yet Step still runs. The values are read after the collisions
  // have set this step's limits.
  float a = Powered() ? SteamEmitter::HandleValue(handle_a) : 0.0f;
  float b = Powered() ? SteamEmitter::HandleValue(handle_b) : 0.0f;
  Step(a, b, engine::Time::FixedDeltaTime());
  RunWhile(exhaust_a_.Get(), Powered() && handle_a != nullptr && handle_a->IsSolved());
  RunWhile(exhaust_b_.Get(), Powered() && handle_b != nullptr && handle_b->IsSolved());
}

std::unique_ptr<SavedState> PuzzleItemSteamPistonCollidingValves::CreateSavedState() {
  // SaveState and LoadState cast to this type; with a plain base record they would skip the
  // running flag.
  return std::make_unique<SteamPistonCollidingValvesState>();
}

void PuzzleItemSteamPistonCollidingValves::SaveState(SavedState& state) {
  PuzzleItemSteamPistonDoubleActingBase::SaveState(state);
  if (auto* saved = dynamic_cast<SteamPistonCollidingValvesState*>(&state)) {
    saved->running_raised = running_raised_;
  }
}

void PuzzleItemSteamPistonCollidingValves::LoadState(const SavedState& state, int version) {
  PuzzleItemSteamPistonDoubleActingBase::LoadState(state, version);
  if (const auto* saved = dynamic_cast<const SteamPistonCollidingValvesState*>(&state)) {
    // Restoring the flag without raising an event keeps a machine loaded while running from
    // announcing its start again.
    running_raised_ = saved->running_raised;
  }
}

void PuzzleItemSteamPistonCollidingValves::RegisterType(
    engine::TypeBuilder<PuzzleItemSteamPistonCollidingValves>& t) {
  using C = PuzzleItemSteamPistonCollidingValves;
  t.Base<PuzzleItemSteamPistonDoubleActingBase>()
      .Description("Steam-powered piston, controlled by two input valves.")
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
      .Field("exhaustA", &C::exhaust_a_)
      .Field("exhaustB", &C::exhaust_b_);
}

}  // namespace cindral
