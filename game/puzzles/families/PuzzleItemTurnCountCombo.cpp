/*
 * Counts the turns of one handle against several notched sliders and solves when every tracker
 * reports its goal reached in the same frame. Touch and notch events restart the counts from the
 * handle's current angle, and the update feeds that angle to each tracker. Events are hooked up
 * once, in Start, so a handle or tracker set later gets no subscription.
 */
#include "game/puzzles/families/PuzzleItemTurnCountCombo.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void PuzzleItemTurnCountCombo::Start() {
  PuzzleItem::Start();
  // Sliders are subscribed before the handle is checked; a notch change without a handle is
  // harmless, since RestartCounts then returns early.
  for (RotationTurnTracker& tracker : trackers_) {
    if (PuzzleItemNotchedSlider* slider = tracker.Slider())
      slider->NotchChanged.Add(this, &PuzzleItemTurnCountCombo::OnNotchChanged);
  }
  PuzzleItemRotatable* handle = handle_.Get();
  if (handle == nullptr) {
    engine::Log::Error("A turn-count combo has no handle; it is never solved", this);
    // Setting the flag here keeps Update from logging the same missing handle again.
    missing_handle_logged_ = true;
    return;
  }
  TouchInterface* receiver = handle->GetGameObject()->GetComponent<TouchInterface>();
  if (receiver == nullptr) {
    engine::Log::Error("The handle of a turn-count combo has no touch receiver", this);
    return;
  }
  receiver->TouchStarted.Add(this, &PuzzleItemTurnCountCombo::OnHandleTouchStart);
  receiver->TouchEnded.Add(this, &PuzzleItemTurnCountCombo::OnHandleTouchEnd);
}

void PuzzleItemTurnCountCombo::Update() {
  PuzzleItemRotatable* handle = handle_.Get();
  if (handle == nullptr) {
    if (!missing_handle_logged_) {
      missing_handle_logged_ = true;
      engine::Log::Error("A turn-count combo has lost its handle; it is never solved", this);
    }
    return;
  }
  size_t reached = 0;
  // The loop doesn't stop at the first tracker that falls short, because each one needs this
  // frame's angle. With no trackers, 0 equals 0 and the combo solves on the first update that has
  // a handle.
  for (RotationTurnTracker& tracker : trackers_) {
    tracker.Update(handle->TotalAngle());
    if (tracker.Reached()) ++reached;
  }
  if (reached != trackers_.size()) return;
  // The handle and sliders are disabled before the solve is announced, so handlers of the solve
  // find them already disabled.
  if (DisableOnSolve()) {
    handle->SetState(kDisabled);
    for (RotationTurnTracker& tracker : trackers_)
      if (PuzzleItemNotchedSlider* slider = tracker.Slider()) slider->SetState(kDisabled);
  }
  ItemSolved();
}

void PuzzleItemTurnCountCombo::RestartCounts() {
  PuzzleItemRotatable* handle = handle_.Get();
  if (handle == nullptr) return;
  // The total angle becomes the new zero: a grip that begins at 450 degrees counts from 450.
  float angle = handle->TotalAngle();
  for (RotationTurnTracker& tracker : trackers_) tracker.Reset(angle);
}

void PuzzleItemTurnCountCombo::OnNotchChanged(engine::Object*,
                                              const PuzzleItemNotchedSlider::NotchEventArgs&) {
  RestartCounts();
}

void PuzzleItemTurnCountCombo::OnHandleTouchStart(engine::Object*, const engine::EventArgs&) {
  SetIndicators(true);
  RestartCounts();
}

// Lifting the finger leaves the counts alone; the next touch or notch change restarts them.
void PuzzleItemTurnCountCombo::OnHandleTouchEnd(engine::Object*, const engine::EventArgs&) {
  SetIndicators(false);
}

void PuzzleItemTurnCountCombo::SetIndicators(bool on) {
  for (RotationTurnTracker& tracker : trackers_) tracker.ShowIndicator(on);
}

void PuzzleItemTurnCountCombo::RegisterType(engine::TypeBuilder<PuzzleItemTurnCountCombo>& t) {
  t.Base<PuzzleItem>()
      .Field("Trackers", &PuzzleItemTurnCountCombo::trackers_)
      .Field("Handle", &PuzzleItemTurnCountCombo::handle_);
}

}  // namespace cindral
