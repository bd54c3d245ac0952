/*
 * Links the lock's dials, ring and levers by their events, which Start subscribes to. A dial that
 * snaps decides whether the ring keeps its limits; a ring that stops or a lever that reaches an
 * end decides the same for the dials, from the parity of the ring's segment and the lever's side.
 * Dial snaps, ring stops and loads also end in CheckSolution, which solves the item and disables
 * the parts. A missing part is logged and its step skipped, so the other parts go on working.
 */
#include "game/puzzles/items/PuzzleItemRingDialLock.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentsWithLimits.h"

namespace cindral {

using Dial = PuzzleItemRotateSegmentsWithLimits;

namespace {
// The levers index dials 0 to 3 directly, so the list needs four entries before any pair is read.
constexpr size_t kLeverDials = 4;
}  // namespace

void DialCombination::RegisterStruct(engine::StructBuilder<DialCombination>& b) {
  b.Field("Segments", &DialCombination::segments);
}

void PuzzleItemRingDialLock::Start() {
  PuzzleItem::Start();
  // Dropped first, so that a repeated Start does not leave handlers subscribed twice.
  subscriptions_.clear();
  for (const engine::Ref<Dial>& ref : lock_dials_) {
    Dial* dial = ref.Get();
    if (dial == nullptr) {
      LogOnce(missing_part_logged_, "a dial is missing");
      continue;
    }
    subscriptions_.emplace_back(
        dial->SnappedToSegment.Add(this, &PuzzleItemRingDialLock::OnDialSnapped));
    if (TouchInterface* receiver = dial->GetTouchInterface())
      subscriptions_.emplace_back(
          receiver->TouchStarted.Add(this, &PuzzleItemRingDialLock::OnDialTouchStarted));
  }
  if (lock_dials_.size() < kLeverDials)
    LogOnce(few_dials_logged_, "the levers need four dials");
  if (Dial* ring = main_ring_.Get()) {
    subscriptions_.emplace_back(
        ring->FinishedMoving.Add(this, &PuzzleItemRingDialLock::OnRingFinishedMoving));
    if (TouchInterface* receiver = ring->GetTouchInterface())
      subscriptions_.emplace_back(
          receiver->TouchStarted.Add(this, &PuzzleItemRingDialLock::OnRingTouchStarted));
  } else {
    LogOnce(missing_part_logged_, "the main ring is missing");
  }
  if (PuzzleItemRotateBetweenPoints* lever = lever_a_.Get()) {
    // Both ends share one handler, since LeverMoved reads from the lever itself which side it is
    // on.
    subscriptions_.emplace_back(
        lever->HitUpperLimit.Add(this, &PuzzleItemRingDialLock::OnLeverAMoved));
    subscriptions_.emplace_back(
        lever->HitLowerLimit.Add(this, &PuzzleItemRingDialLock::OnLeverAMoved));
  } else {
    LogOnce(missing_part_logged_, "lever A is missing");
  }
  if (PuzzleItemRotateBetweenPoints* lever = lever_b_.Get()) {
    subscriptions_.emplace_back(
        lever->HitUpperLimit.Add(this, &PuzzleItemRingDialLock::OnLeverBMoved));
    subscriptions_.emplace_back(
        lever->HitLowerLimit.Add(this, &PuzzleItemRingDialLock::OnLeverBMoved));
  } else {
    LogOnce(missing_part_logged_, "lever B is missing");
  }
}

void PuzzleItemRingDialLock::OnDestroy() {
  // The parts may outlive the lock, and their events must not reach it once it is destroyed.
  subscriptions_.clear();
  PuzzleItem::OnDestroy();
}

void PuzzleItemRingDialLock::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  // Parts that stand on an accepted combination open the lock again without waiting for an event.
  CheckSolution();
}

// Each flag silences its message for the lifetime of the lock. The missing-part flag is shared by
// dials, ring and levers, so only the first missing part found is named.
void PuzzleItemRingDialLock::LogOnce(bool& logged, const char* what) {
  if (logged) return;
  logged = true;
  engine::Log::Error(engine::Str("Ring and dial lock: ", what, "; that step is skipped"), this);
}

bool PuzzleItemRingDialLock::AnyDialMoving() const {
  for (const engine::Ref<Dial>& ref : lock_dials_) {
    const Dial* dial = ref.Get();
    if (dial != nullptr && dial->IsMoving()) return true;
  }
  return false;
}

void PuzzleItemRingDialLock::OnRingTouchStarted(engine::Object*, const engine::EventArgs&) {
  Dial* ring = main_ring_.Get();
  if (ring == nullptr || !AnyDialMoving()) return;
  if (TouchInterface* receiver = ring->GetTouchInterface()) receiver->CancelAllTouches();
}

void PuzzleItemRingDialLock::OnDialTouchStarted(engine::Object*, const engine::EventArgs&) {
  Dial* ring = main_ring_.Get();
  if (ring == nullptr || !ring->IsMoving()) return;
  // The sender is not looked at: while the ring moves, a finger on one dial drops the touches of
  // all of them.
  for (const engine::Ref<Dial>& ref : lock_dials_) {
    Dial* dial = ref.Get();
    if (dial == nullptr) continue;
    if (TouchInterface* receiver = dial->GetTouchInterface()) receiver->CancelAllTouches();
  }
}

// Counts all dials afresh at each snap, so no tally has to be kept. With unlock segment 4, dials
// at 4, 4, 4, 1 give 3 of 4 and the ring stays limited. A missing dial still belongs to the total,
// so it too keeps the ring limited.
void PuzzleItemRingDialLock::OnDialSnapped(engine::Object*, const engine::EventArgs&) {
  int unlocked = 0;
  for (const engine::Ref<Dial>& ref : lock_dials_) {
    const Dial* dial = ref.Get();
    if (dial != nullptr && dial->CurrentSegment() == unlock_segment_) ++unlocked;
  }
  if (Dial* ring = main_ring_.Get())
    ring->SetLimitsEnabled(unlocked != static_cast<int>(lock_dials_.size()), false);
  CheckSolution();
}

// Sets a and b to usable dials only when it returns true; callers must not read them otherwise.
bool PuzzleItemRingDialLock::DialPair(size_t first, size_t second, Dial*& a, Dial*& b) {
  if (lock_dials_.size() < kLeverDials) {
    LogOnce(few_dials_logged_, "the levers need four dials");
    return false;
  }
  a = lock_dials_[first].Get();
  b = lock_dials_[second].Get();
  if (a == nullptr || b == nullptr) {
    LogOnce(missing_part_logged_, "a dial is missing");
    return false;
  }
  return true;
}

void PuzzleItemRingDialLock::OnRingFinishedMoving(engine::Object*, const engine::EventArgs&) {
  Dial* ring = main_ring_.Get();
  if (ring == nullptr) return;
  // Testing against 0 rather than 1 also takes a negative odd segment as odd, as -3 % 2 is -1.
  if (ring->CurrentSegment() % 2 != 0) {
    // Every dial blocked; one that was free may only wiggle.
    for (const engine::Ref<Dial>& ref : lock_dials_) {
      // The old state is read as an argument, before the call changes it: a dial already limited
      // gets false, a free one true.
      if (Dial* dial = ref.Get()) dial->SetLimitsEnabled(true, !dial->LimitsEnabled());
    }
  } else {
    struct Pair {
      PuzzleItemRotateBetweenPoints* lever;
      size_t first;
      size_t second;
    };
    // The first dial of a pair is the one held at the lever's lower limit. Lever A at its lower
    // limit holds dial 0 and frees dial 2; anywhere else it holds 2 and frees 0.
    for (const Pair& pair : {Pair{lever_a_.Get(), 0, 2}, Pair{lever_b_.Get(), 3, 1}}) {
      Dial* first = nullptr;
      Dial* second = nullptr;
      if (pair.lever == nullptr || !DialPair(pair.first, pair.second, first, second)) continue;
      Dial* limited = pair.lever->IsAtLowerLimit() ? first : second;
      Dial* freed = limited == first ? second : first;
      // Setting the limits again with false ends any wiggle left from an odd stop. A dial that is
      // free at this point is not newly limited.
      if (limited->LimitsEnabled()) limited->SetLimitsEnabled(true, false);
      freed->SetLimitsEnabled(false, false);
    }
  }
  CheckSolution();
}

void PuzzleItemRingDialLock::OnLeverAMoved(engine::Object*, const engine::EventArgs&) {
  LeverMoved(lever_a_.Get(), 0, 2);
}

void PuzzleItemRingDialLock::OnLeverBMoved(engine::Object*, const engine::EventArgs&) {
  LeverMoved(lever_b_.Get(), 3, 1);
}

// The dial on the lever's side is limited whatever the ring shows. The other is free on an even
// ring segment, and on an odd one limited with a wiggle: ring on 1 and lever A low gives dial 0
// limited, dial 2 wiggling.
void PuzzleItemRingDialLock::LeverMoved(PuzzleItemRotateBetweenPoints* lever, size_t first,
                                        size_t second) {
  Dial* ring = main_ring_.Get();
  Dial* a = nullptr;
  Dial* b = nullptr;
  if (lever == nullptr || ring == nullptr || !DialPair(first, second, a, b)) return;
  bool even = ring->CurrentSegment() % 2 == 0;
  Dial* side = lever->IsAtLowerLimit() ? a : b;
  Dial* other = side == a ? b : a;
  side->SetLimitsEnabled(true, false);
  other->SetLimitsEnabled(!even, !even);
}

// A missing dial or one past the end of the combination never matches, so two segments for four
// dials yield at most 2 and cannot open the lock.
int PuzzleItemRingDialLock::Matches(const DialCombination& combination) {
  int n = 0;
  for (size_t i = 0; i < lock_dials_.size(); ++i) {
    const Dial* dial = lock_dials_[i].Get();
    if (dial == nullptr) continue;
    if (i >= combination.segments.size()) {
      LogOnce(short_combination_logged_, "a combination is shorter than the dials");
      continue;
    }
    if (dial->CurrentSegment() == combination.segments[i]) ++n;
  }
  return n;
}

void PuzzleItemRingDialLock::CheckSolution() {
  Dial* ring = main_ring_.Get();
  if (ring == nullptr) return;
  // Each combination is counted on its own: the two may share a segment at any dial, and a mix
  // of the two still matches neither in full.
  int a = Matches(solution_a_);
  int b = Matches(solution_b_);
  int count = static_cast<int>(lock_dials_.size());
  if (ring->CurrentSegment() != ring->SolutionSegment() || (a != count && b != count)) return;
  ItemSolved();
  // With every part disabled, the opened combination stays as it was found.
  for (const engine::Ref<Dial>& ref : lock_dials_) {
    if (Dial* dial = ref.Get()) dial->SetState(kDisabled);
  }
  if (PuzzleItemRotateBetweenPoints* lever = lever_a_.Get()) lever->SetState(kDisabled);
  if (PuzzleItemRotateBetweenPoints* lever = lever_b_.Get()) lever->SetState(kDisabled);
  ring->SetState(kDisabled);
}

void PuzzleItemRingDialLock::RegisterType(engine::TypeBuilder<PuzzleItemRingDialLock>& t) {
  using T = PuzzleItemRingDialLock;
  // Only the settings are registered; the subscriptions and log flags are run-time state that
  // begins anew with each lock.
  t.Base<PuzzleItem>()
      .Field("LockDials", &T::lock_dials_)
      .Field("MainRing", &T::main_ring_)
      .Field("LeverA", &T::lever_a_)
      .Field("LeverB", &T::lever_b_)
      .Field("SolutionA", &T::solution_a_)
      .Field("SolutionB", &T::solution_b_)
      .Field("UnlockSegment", &T::unlock_segment_);
}

}  // namespace cindral
