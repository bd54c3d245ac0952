/*
 * Watches a list of slider and target pairs and hands each solved slider over to its target.
 * Update does the moving, pinning, locking and activating while the chain is active, and solves
 * the chain once the targets are solved. Apart from that, slider events lead to AllSlid, whatever
 * state the chain is in. The reparented flag and pinned position of a pair link Update with saving
 * and loading, so a restored pair continues as if it had just been moved.
 */
#include "game/puzzles/items/PuzzleItemReparentSlide.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Only the two references are registered here; the run-time flag and position travel in
// ReparentSlideState.
void SlidePair::RegisterStruct(engine::StructBuilder<SlidePair>& b) {
  b.Field("Slider", &SlidePair::slider).Field("Target", &SlidePair::target);
}

void ReparentSlideState::RegisterFields(SavedStateBuilder<ReparentSlideState>& b) {
  b.Base<PuzzleItemState>()
      .Field("Reparented", &ReparentSlideState::reparented)
      .Field("PinnedPositions", &ReparentSlideState::pinned_positions);
}

// Pairs must be set before this runs, since SetPairs replaces the list without subscribing to the
// new sliders. Clearing first keeps a second start from doubling the subscriptions.
void PuzzleItemReparentSlide::Start() {
  PuzzleItem::Start();
  subscriptions_.clear();
  for (const SlidePair& pair : pairs_) {
    if (PuzzleItemCollidingSlider* slider = pair.slider.Get())
      subscriptions_.emplace_back(
          slider->SolvedCallback.Add(this, &PuzzleItemReparentSlide::OnSliderSolved));
  }
}

void PuzzleItemReparentSlide::OnDestroy() {
  subscriptions_.clear();
  PuzzleItem::OnDestroy();
}

void PuzzleItemReparentSlide::LogMissingOnce() {
  if (missing_logged_) return;
  missing_logged_ = true;
  engine::Log::Error("A slide pair lacks its slider or its target; the pair is skipped", this);
}

// Any one slider's event triggers a check of the whole list, and the first pair that is unsolved
// or has no slider ends it. AllSlid is therefore raised by the last slider to arrive, and not at
// all while a pair lacks its slider.
void PuzzleItemReparentSlide::OnSliderSolved(engine::Object*, const engine::EventArgs&) {
  for (const SlidePair& pair : pairs_) {
    const PuzzleItemCollidingSlider* slider = pair.slider.Get();
    if (slider == nullptr || !slider->IsSolved()) return;
  }
  AllSlid.Invoke(this);
}

void PuzzleItemReparentSlide::Reparent(SlidePair& pair, PuzzleItemCollidingSlider& slider,
                                       PuzzleItem& target) {
  // The slider's own re-parenting keeps its ends and axis right in the new parent's space.
  slider.Reparent(target.GetTransform());
  // Read after the move, because the local position is relative to the parent and the old one
  // would pin the slider elsewhere.
  pair.pinned_local_position = slider.GetTransform()->LocalPosition();
  pair.reparented = true;
}

// With an empty pair list nothing clears all_targets_solved, so the chain solves at its first
// active update.
void PuzzleItemReparentSlide::Update() {
  if (GetState() != kActive) return;
  bool all_targets_solved = true;
  for (SlidePair& pair : pairs_) {
    PuzzleItemCollidingSlider* slider = pair.slider.Get();
    PuzzleItem* target = pair.target.Get();
    if (slider == nullptr || target == nullptr) {
      LogMissingOnce();
      // An incomplete pair holds the chain unsolved, even when the targets of the other pairs are
      // solved.
      all_targets_solved = false;
      continue;
    }
    // The flag keeps a moved pair in this branch whatever its slider's solved flag says, as after
    // a restore. The position, lock and target state are applied again on each active update.
    if (slider->IsSolved() || pair.reparented) {
      if (!pair.reparented) Reparent(pair, *slider, *target);
      slider->GetTransform()->SetLocalPosition(pair.pinned_local_position);
      slider->SetState(kLocked);
      slider->SetEnabled(false);
      target->SetState(kActive);
    }
    all_targets_solved = all_targets_solved && target->IsSolved();
  }
  if (!all_targets_solved) return;
  ItemSolved();
  for (const SlidePair& pair : pairs_) {
    if (PuzzleItem* target = pair.target.Get()) target->SetState(kDisabled);
  }
}

std::unique_ptr<SavedState> PuzzleItemReparentSlide::CreateSavedState() {
  return std::make_unique<ReparentSlideState>();
}

// Writes one flag and one position per pair, in list order, since LoadState matches entries to
// pairs by index alone.
void PuzzleItemReparentSlide::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<ReparentSlideState*>(&state);
  if (record == nullptr) return;
  record->reparented.clear();
  record->pinned_positions.clear();
  for (const SlidePair& pair : pairs_) {
    const PuzzleItemCollidingSlider* slider = pair.slider.Get();
    record->reparented.push_back(pair.reparented);
    // The live position is saved even for a pair not yet moved; loading ignores it unless the flag
    // is set.
    record->pinned_positions.push_back(slider != nullptr ? slider->GetTransform()->LocalPosition()
                                                         : pair.pinned_local_position);
  }
}

void PuzzleItemReparentSlide::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const ReparentSlideState*>(&state);
  if (record == nullptr) return;
  // Surplus positions alone pass without a message; more flags than pairs, or fewer positions than
  // flags, are logged.
  if (record->reparented.size() > pairs_.size() ||
      record->pinned_positions.size() < record->reparented.size()) {
    engine::Log::Error(engine::Str("The saved slide record has ", record->reparented.size(),
                                   " flags and ", record->pinned_positions.size(),
                                   " positions for ", pairs_.size(),
                                   " pairs; the entries beyond them are ignored"),
                       this);
  }
  // The shortest of the three lengths bounds the loop: 3 flags and 3 positions for 2 pairs load 2
  // entries.
  size_t n = std::min({record->reparented.size(), record->pinned_positions.size(), pairs_.size()});
  for (size_t i = 0; i < n; ++i) {
    // A false flag leaves the pair as it stands; loading never moves a slider back to its former
    // parent.
    if (!record->reparented[i]) continue;
    SlidePair& pair = pairs_[i];
    PuzzleItemCollidingSlider* slider = pair.slider.Get();
    PuzzleItem* target = pair.target.Get();
    if (slider == nullptr || target == nullptr) {
      LogMissingOnce();
      continue;
    }
    slider->Reparent(target->GetTransform());
    // Must follow the move, so that the saved coordinates are taken in the target's space.
    slider->GetTransform()->SetLocalPosition(record->pinned_positions[i]);
    pair.pinned_local_position = record->pinned_positions[i];
    // Keeps Update from moving the slider again and replacing the restored pin; locking it and
    // activating the target are left to the next active Update.
    pair.reparented = true;
  }
}

void PuzzleItemReparentSlide::RegisterType(engine::TypeBuilder<PuzzleItemReparentSlide>& t) {
  t.Base<PuzzleItem>().Field("Pairs", &PuzzleItemReparentSlide::pairs_);
}

}  // namespace cindral
