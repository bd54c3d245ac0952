/*
 * Snapshots the countdown and the current hint on construction, so it must be built before the
 * hint change it guards; the other methods compare with that snapshot or write it back.
 */
#include "game/scenefx/nodes/HintCountdownCarry.h"

#include "game/playeraids/HintManager.h"

namespace cindral {

HintCountdownCarry::HintCountdownCarry(HintManager* manager) : manager_(manager) {
  if (manager_ == nullptr) return;
  countdown_ = manager_->Countdown();
  const HintEntry* current = manager_->CurrentHint();
  had_hint_ = current != nullptr;
  if (had_hint_) hint_key_ = current->key;
}

bool HintCountdownCarry::CurrentHintChanged() const {
  if (manager_ == nullptr) return false;
  const HintEntry* current = manager_->CurrentHint();
  // A hint that appears or vanishes counts as a change; two hints differ only by key.
  if ((current != nullptr) != had_hint_) return true;
  return current != nullptr && current->key != hint_key_;
}

void HintCountdownCarry::Restore() const {
  if (manager_ == nullptr) return;
  float countdown = countdown_;
  if (countdown <= 0.0f) {
    manager_->ArmHintSound();
    countdown = 1.0f;
  }
  manager_->SetCountdown(countdown);
}

}  // namespace cindral
