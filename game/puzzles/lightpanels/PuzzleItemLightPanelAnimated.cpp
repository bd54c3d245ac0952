/*
 * Supplies the two panel values from how well a touched slider keeps time with a looping
 * animation. Each frame the base asks for both values; each goes through Follow, which uses
 * SyncFactor to move last frame's value towards its target or back to its minimum. The loop starts
 * in ResumePower and stops in TurnOff.
 */
#include "game/puzzles/lightpanels/PuzzleItemLightPanelAnimated.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

using engine::Mathf;

bool PuzzleItemLightPanelAnimated::SliderTouched() const {
  PuzzleItemSlider* slider = slider_.Get();
  return slider != nullptr && slider->IsTouched();
}

float PuzzleItemLightPanelAnimated::SyncFactor() {
  engine::Animation* animation = animation_target_.Get();
  engine::AnimationState* state =
      animation != nullptr ? animation->GetState(animation_name_) : nullptr;
  if (!SliderTouched() || state == nullptr) return -1.0f;
  float time = state->NormalizedTime();
  float d = time - std::floor(time);
  // Folds the loop into a triangle, 0 at its ends and 1 in the middle. At time 2.3, d is 0.3 and
  // the phase 0.6; a slider at 0.55 is off by 0.05, and with tolerance 0.1 the result is 0.5.
  float phase = 1.0f - 2.0f * std::fabs(d - 0.5f);
  float error = std::fabs(slider_.Get()->NormalisedPosition() - phase);
  float window = 2.0f * sync_tolerance_;
  // An error equal to the tolerance gives 0, neither rise nor fall. With a zero window only an
  // exact match gives 1.
  return Mathf::Lerp(1.0f, -1.0f, window > 0.0f ? error / window : (error > 0.0f ? 1.0f : 0.0f));
}

float PuzzleItemLightPanelAnimated::Follow(float value, float target, float min, float rise,
                                           float decay) {
  float f = SyncFactor();
  float dt = engine::Time::DeltaTime();
  if (f > 0.0f) return Mathf::MoveTowards(value, target, f * dt * rise);
  // f is zero or negative here, so the sign is flipped to get a forward step: untouched, a decay
  // of 20 over 0.02 s moves the value 0.4 towards its minimum.
  return Mathf::MoveTowards(value, min, -f * dt * decay);
}

float PuzzleItemLightPanelAnimated::GetValueA() {
  return Follow(CurrentValueA(), TargetA(), MinA(), rise_rate_a_, decay_rate_a_);
}

float PuzzleItemLightPanelAnimated::GetValueB() {
  return Follow(CurrentValueB(), TargetB(), MinB(), rise_rate_b_, decay_rate_b_);
}

// Letting go cannot solve the panel, even with both values on target.
bool PuzzleItemLightPanelAnimated::IsSolvedCondition() { return IsAtTarget() && SliderTouched(); }

void PuzzleItemLightPanelAnimated::ResumePower() {
  PuzzleItemLightPanel::ResumePower();
  if (engine::Animation* animation = animation_target_.Get()) animation->Play(animation_name_);
}

void PuzzleItemLightPanelAnimated::TurnOff() {
  PuzzleItemLightPanel::TurnOff();
  if (engine::Animation* animation = animation_target_.Get()) animation->Stop();
}

void PuzzleItemLightPanelAnimated::RegisterType(
    engine::TypeBuilder<PuzzleItemLightPanelAnimated>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemLightPanelAnimated), true);
  using T = PuzzleItemLightPanelAnimated;
  t.Base<PuzzleItemLightPanel>()
      .Field("Slider", &T::slider_)
      .Field("AnimationTarget", &T::animation_target_)
      .Field("AnimationName", &T::animation_name_)
      .Field("SyncTolerance", &T::sync_tolerance_)
      .Field("RiseRateA", &T::rise_rate_a_)
      .Field("DecayRateA", &T::decay_rate_a_)
      .Field("RiseRateB", &T::rise_rate_b_)
      .Field("DecayRateB", &T::decay_rate_b_);
}

}  // namespace cindral
