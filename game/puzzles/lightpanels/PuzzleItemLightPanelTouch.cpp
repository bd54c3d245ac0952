/*
 * Supplies the panel values from how far two dials are turned. The base reads both each frame and
 * then asks IsSolvedCondition, which waits until the dials are let go. State changes are passed on
 * to both dials.
 */
#include "game/puzzles/lightpanels/PuzzleItemLightPanelTouch.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

// The sign of the angle is dropped, so turning either way counts the same.
float PuzzleItemLightPanelTouch::Share(const PuzzleItemRotateBetweenPoints* dial) {
  float max = dial->MaxAngle();
  return max != 0.0f ? std::fabs(dial->TotalAngle()) / max : 0.0f;
}

bool PuzzleItemLightPanelTouch::Held(const engine::Ref<PuzzleItemRotateBetweenPoints>& dial) {
  PuzzleItemRotateBetweenPoints* d = dial.Get();
  TouchInterface* touch = d != nullptr ? d->GetTouchInterface() : nullptr;
  return touch != nullptr && touch->TouchCount() > 0;
}

float PuzzleItemLightPanelTouch::GetValueA() {
  const PuzzleItemRotateBetweenPoints* dial = dial_a_.Get();
  if (dial == nullptr) return 0.0f;
  float x = Share(dial);
  // Squaring makes the start of the travel finer: over 0 to 10, half a turn of the travel gives
  // 2.5, or 2 in whole steps. A share above 1 goes past the maximum.
  float value = engine::Mathf::LerpUnclamped(MinA(), MaxA(), x * x);
  return WholeStepsA() ? std::floor(value) : value;
}

float PuzzleItemLightPanelTouch::GetValueB() {
  const PuzzleItemRotateBetweenPoints* dial = dial_b_.Get();
  if (dial == nullptr) return 0.0f;
  return MinB() + Share(dial) * (MaxB() - MinB());
}

// Turning a dial through its target is not enough; it must be released there.
bool PuzzleItemLightPanelTouch::IsSolvedCondition() {
  return IsAtTarget() && !Held(dial_a_) && !Held(dial_b_);
}

void PuzzleItemLightPanelTouch::OnStateChanged(int state) {
  if (PuzzleItemRotateBetweenPoints* a = dial_a_.Get()) a->SetState(state);
  if (PuzzleItemRotateBetweenPoints* b = dial_b_.Get()) b->SetState(state);
}

void PuzzleItemLightPanelTouch::RegisterType(engine::TypeBuilder<PuzzleItemLightPanelTouch>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemLightPanelTouch), true);
  t.Base<PuzzleItemLightPanel>()
      .Field("DialA", &PuzzleItemLightPanelTouch::dial_a_)
      .Field("DialB", &PuzzleItemLightPanelTouch::dial_b_);
}

}  // namespace cindral
