/*
 * Supplies the panel values from two hold buttons, each with its own timer. Sweep turns a timer
 * into a value that rises and falls while the button is held and settles on release. The last
 * released values are kept for the rig, which would otherwise swing with the sweep.
 */
#include "game/puzzles/lightpanels/PuzzleItemLightPanelSampled.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

using engine::Mathf;

bool PuzzleItemLightPanelSampled::Pressed(const engine::Ref<PuzzleItemButton>& button) {
  const PuzzleItemButton* b = button.Get();
  return b != nullptr && b->IsPressed();
}

float PuzzleItemLightPanelSampled::Sweep(const engine::Ref<PuzzleItemButton>& button, float& timer,
                                         float half_time, float min, float max, float target,
                                         float tolerance, float& last_released, bool smooth) {
  bool pressed = Pressed(button);
  if (pressed) timer += engine::Time::DeltaTime();
  float u = 0.0f;
  // Up for one half time, then down for the next. With a half time of 0.5 and the timer at 0.75, x
  // is 0.25 and u is 0.5; over a range of 0 to 10 the squared curve gives 2.5 and the smooth one
  // 5. A zero half time stays at the minimum.
  if (half_time > 0.0f) {
    float x = std::fabs(std::fmod(timer, 2.0f * half_time) - half_time);
    u = Mathf::InverseLerp(half_time, 0.0f, x);
  }
  float shaped = smooth ? 3.0f * u * u - 2.0f * u * u * u : u * u;
  float value = Mathf::Lerp(min, max, shaped);
  if (pressed) return value;
  // Only the value snaps, not the timer, so the next hold carries on from the unsnapped point of
  // the sweep.
  if (std::fabs(target - value) < tolerance) value = target;
  last_released = value;
  return value;
}

float PuzzleItemLightPanelSampled::GetValueA() {
  return Sweep(button_a_, timer_a_, sweep_half_time_a_, MinA(), MaxA(), TargetA(), ToleranceA(),
               last_released_a_, /*smooth=*/false);
}

float PuzzleItemLightPanelSampled::GetValueB() {
  return Sweep(button_b_, timer_b_, sweep_half_time_b_, MinB(), MaxB(), TargetB(), ToleranceB(),
               last_released_b_, /*smooth=*/true);
}

// Both buttons must be up, so sweeping past a target does not solve the panel.
bool PuzzleItemLightPanelSampled::IsSolvedCondition() {
  return !Pressed(button_a_) && !Pressed(button_b_) && IsAtTarget();
}

void PuzzleItemLightPanelSampled::UpdateRigAnimation() {
  // While a button sweeps, the rig shows where that channel was let go.
  bool live = IsSolved();
  // Only the rig uses the held value; the tone still follows the sweep through the base's
  // closeness. Once solved, the buttons are ignored.
  float a = !live && Pressed(button_a_) ? last_released_a_ : CurrentValueA();
  float b = !live && Pressed(button_b_) ? last_released_b_ : CurrentValueB();
  StepRig(LinearClosenessOf(a, b));
}

void PuzzleItemLightPanelSampled::OnStateChanged(int state) {
  if (PuzzleItemButton* a = button_a_.Get()) a->SetState(state);
  if (PuzzleItemButton* b = button_b_.Get()) b->SetState(state);
}

void PuzzleItemLightPanelSampled::RegisterType(
    engine::TypeBuilder<PuzzleItemLightPanelSampled>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemLightPanelSampled), true);
  using T = PuzzleItemLightPanelSampled;
  t.Base<PuzzleItemLightPanel>()
      .Field("SweepHalfTimeA", &T::sweep_half_time_a_)
      .Field("SweepHalfTimeB", &T::sweep_half_time_b_)
      .Field("ButtonA", &T::button_a_)
      .Field("ButtonB", &T::button_b_);
}

}  // namespace cindral
