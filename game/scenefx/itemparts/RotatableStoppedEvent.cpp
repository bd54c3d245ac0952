/*
 * Watches a rotatable each frame and raises an event on the change from turning to resting. A
 * latch remembers that movement was seen, and it is released only when the item is still and its
 * touch interface counts no touches. An item that never moved therefore raises nothing.
 */
#include "game/scenefx/itemparts/RotatableStoppedEvent.h"

#include "engine/base/Log.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotatableStoppedEvent::Update() {
  PuzzleItemRotatable* rotatable = rotatable_.Get();
  if (rotatable == nullptr) {
    // Update comes back here every frame while the reference is empty, so the error is logged once
    // only.
    if (!missing_logged_)
      engine::Log::Error("A rotatable-stopped event has no rotatable to watch", this);
    missing_logged_ = true;
    return;
  }
  bool moving = rotatable->IsMoving();
  if (moving) was_moving_ = true;
  if (!was_moving_) return;
  // Momentarily still under a finger is not at rest.
  TouchInterface* touch = rotatable->GetTouchInterface();
  if (moving || (touch != nullptr && touch->TouchCount() > 0)) return;
  // Cleared before the handlers run, so that one turn gives one event even when the component
  // stays enabled.
  was_moving_ = false;
  Stopped.Invoke(this, {});
  if (disable_after_firing_) SetEnabled(false);
}

PuzzleItemRotatable* RotatableStoppedEvent::Rotatable() const { return rotatable_.Get(); }

void RotatableStoppedEvent::SetRotatable(PuzzleItemRotatable* rotatable) { rotatable_ = rotatable; }

void RotatableStoppedEvent::RegisterType(engine::TypeBuilder<RotatableStoppedEvent>& t) {
  t.Base<engine::Behaviour>()
      .Field("rotatable", &RotatableStoppedEvent::rotatable_)
      .Field("disableAfterFiring", &RotatableStoppedEvent::disable_after_firing_)
      .Field("wasMoving", &RotatableStoppedEvent::was_moving_);
}

}  // namespace cindral
