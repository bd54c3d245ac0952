/*
 * Lets two selectors pull bodies along their start segments until the bodies stand in each of the
 * listed arrangements. Start centres the bodies and caches the selectors' visibility controllers,
 * which Update needs. Every Update then runs in a fixed order: Pick sets targets and forces for
 * selector A and then B, UpdateSettling measures how long all bodies have been at their targets,
 * and CheckSolutions compares the position codes with the arrangements. Reached arrangements stay
 * reached and are saved; when all are, the item is solved and both selectors are disabled.
 */
#include "game/puzzles/families/PuzzleItemSegmentPathMover.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/PathFollowerLocal.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"

namespace cindral {

using engine::Vector3;

namespace {

// The two ends of a body's start segment, in its parent's space; false without both points.
bool SegmentEnds(const PathFollowerLocal& follower, Vector3& from, Vector3& to) {
  // The points' local positions are later used unchanged as local positions of the body, so points
  // and body must share a parent. On false, from and to are left untouched.
  PathSliderPoint* a = follower.StartFromPoint();
  PathSliderPoint* b = follower.StartToPoint();
  if (a == nullptr || b == nullptr) return false;
  from = a->GetTransform()->LocalPosition();
  to = b->GetTransform()->LocalPosition();
  return true;
}

}  // namespace

void PathMoverEntry::RegisterStruct(engine::StructBuilder<PathMoverEntry>& b) {
  // Only the setup is registered; the position code and the two selected flags are working state
  // that Pick and Update write.
  b.Field("Follower", &PathMoverEntry::follower)
      .Field("SegmentIndex", &PathMoverEntry::segment_index);
}

void PathMoverSolution::RegisterStruct(engine::StructBuilder<PathMoverSolution>& b) {
  // The reached flag is not registered here; it travels through the saved record instead.
  b.Field("Positions", &PathMoverSolution::positions);
}

// The caller owns the flag, so each kind of problem can have its own and a check made every frame
// logs once.
void PuzzleItemSegmentPathMover::ReportOnce(bool& reported, const char* what) {
  if (reported) return;
  reported = true;
  engine::Log::Error(
      engine::Str("PuzzleItemSegmentPathMover '", GetGameObject()->Name(), "': ", what), this);
}

void PuzzleItemSegmentPathMover::Start() {
  PuzzleItem::Start();
  for (size_t i = 0; i < movers_.size(); ++i) {
    PathFollowerLocal* follower = movers_[i].follower.Get();
    Vector3 from, to;
    if (follower == nullptr || !SegmentEnds(*follower, from, to)) {
      engine::Log::Error(engine::Str("PuzzleItemSegmentPathMover '", GetGameObject()->Name(),
                                     "': body ", i, " has no follower with both start points"),
                         this);
      // The entry stays in movers_, because arrangements refer to bodies by their index.
      continue;
    }
    follower->SetDriven(true);
    Vector3 middle = (from + to) * 0.5f;
    // Target and transform get the same point, so the body starts at rest and does not hold up
    // settling.
    follower->SetTargetLocalPosition(middle);
    follower->GetTransform()->SetLocalPosition(middle);
  }
  if (auto* a = selector_a_.Get()) visibility_a_ = a->GetComponent<VisibilityController>();
  if (auto* b = selector_b_.Get()) visibility_b_ = b->GetComponent<VisibilityController>();
  short_reported_.assign(solutions_.size(), false);
}

// If two bodies share a segment index the first one is used; -1 means no body belongs to the
// segment.
int PuzzleItemSegmentPathMover::EntryFor(int segment) const {
  for (size_t i = 0; i < movers_.size(); ++i)
    if (movers_[i].segment_index == segment) return static_cast<int>(i);
  return -1;
}

// Applies one selector's choice and returns the index of the chosen body, or -1. A pulls towards
// the "to" end and B towards the "from" end. The current argument is the selector's own memory
// between frames, needed to find the body whose force must be removed when the choice changes.
int PuzzleItemSegmentPathMover::Pick(PuzzleItemRotateBetweenPointsWithSegments& selector,
                                     VisibilityController* visibility, bool pull_to_end,
                                     int& current) {
  // A hidden selector changes nothing: the force, target and position code it last gave stay in
  // place.
  if (visibility == nullptr || !visibility->IsVisible()) return -1;
  // Separate ids let both selectors act on one body and let either force be removed without the
  // other.
  int force_id = pull_to_end ? kForceOfA : kForceOfB;
  int picked = EntryFor(selector.GetNearestSegment());
  if (picked != current) {
    if (current >= 0 && current < static_cast<int>(movers_.size())) {
      PathMoverEntry& old = movers_[static_cast<size_t>(current)];
      // Only the force goes. The body left behind keeps its target and position code, so it still
      // counts as standing at that end.
      if (PathFollowerLocal* follower = old.follower.Get()) follower->RemoveForce(force_id);
      (pull_to_end ? old.selected_by_a : old.selected_by_b) = false;
    }
    current = picked;
  }
  if (picked < 0) return -1;
  PathMoverEntry& entry = movers_[static_cast<size_t>(picked)];
  PathFollowerLocal* follower = entry.follower.Get();
  Vector3 from, to;
  // The index is still returned for a body without usable points; Update checks the points again
  // before it uses them.
  if (follower == nullptr || !SegmentEnds(*follower, from, to)) return picked;
  Vector3 end = pull_to_end ? to : from;
  // Written every frame, not just on a change, so a body that was shared gets its end target back
  // as soon as the other selector leaves.
  follower->SetTargetLocalPosition(end);
  entry.position = pull_to_end ? PathMoverEntry::kAtTo : PathMoverEntry::kAtFrom;
  bool& selected = pull_to_end ? entry.selected_by_a : entry.selected_by_b;
  // The flag keeps the force from being added again on every frame the choice stays the same.
  if (!selected) {
    follower->AddForce(PathFollowerLocal::ForceEntry(force_id, end, force_strength_));
    selected = true;
  }
  return picked;
}

void PuzzleItemSegmentPathMover::Update() {
  PuzzleItemRotateBetweenPointsWithSegments* a = selector_a_.Get();
  PuzzleItemRotateBetweenPointsWithSegments* b = selector_b_.Get();
  if (a == nullptr || b == nullptr || visibility_a_.Get() == nullptr ||
      visibility_b_.Get() == nullptr) {
    ReportOnce(selectors_reported_,
               "needs both selectors, each with a VisibilityController; it does nothing");
    return;
  }
  int picked_a = Pick(*a, visibility_a_.Get(), /*pull_to_end=*/true, current_a_);
  int picked_b = Pick(*b, visibility_b_.Get(), /*pull_to_end=*/false, current_b_);
  // Has to follow both picks: B has just overwritten A's target and code on the shared body, and
  // the middle replaces them. The test for 0 or more keeps two results of -1 from counting as a
  // shared body.
  if (picked_b >= 0 && picked_b == picked_a) {
    PathMoverEntry& entry = movers_[static_cast<size_t>(picked_b)];
    Vector3 from, to;
    if (PathFollowerLocal* follower = entry.follower.Get();
        follower != nullptr && SegmentEnds(*follower, from, to)) {
      follower->SetTargetLocalPosition((from + to) * 0.5f);
      entry.position = PathMoverEntry::kInMiddle;
    }
  }
  // Runs after the targets are final, so a body given a distant new target clears the timer before
  // its new code can be matched.
  UpdateSettling();
  CheckSolutions();
}

void PuzzleItemSegmentPathMover::UpdateSettling() {
  // A missing follower counts as being in place, so it cannot block settling for the others.
  bool all_there = std::all_of(movers_.begin(), movers_.end(), [](const PathMoverEntry& entry) {
    const PathFollowerLocal* follower = entry.follower.Get();
    return follower == nullptr ||
           MathUtil::ApproxEqualVector3(follower->GetTransform()->LocalPosition(),
                                        follower->TargetLocalPosition(), kSettleTolerance);
  });
  // One body out of place sets the whole time back to zero. With a settle time of 0.5 and frames
  // of 0.25, the sums are 0.25, 0.5 and 0.75, and the third frame is the first to count, as the
  // comparison is strict.
  settle_timer_ = all_there ? settle_timer_ + engine::Time::DeltaTime() : 0.0f;
  settled_ = settle_timer_ > settle_time_;
}

bool PuzzleItemSegmentPathMover::Matches(size_t i) {
  const std::vector<int>& positions = solutions_[i].positions;
  // Checked before settling, so a list that is too short is reported even while bodies move. A
  // longer list is accepted and its extra entries are ignored.
  if (positions.size() < movers_.size()) {
    if (short_reported_.size() <= i) short_reported_.resize(i + 1, false);
    if (!short_reported_[i]) {
      short_reported_[i] = true;
      engine::Log::Error(engine::Str("PuzzleItemSegmentPathMover '", GetGameObject()->Name(),
                                     "': arrangement ", i, " gives ", positions.size(),
                                     " positions for ", movers_.size(), " bodies; it is skipped"),
                         this);
    }
    return false;
  }
  if (!settled_) return false;
  for (size_t j = 0; j < movers_.size(); ++j)
    if (positions[j] != movers_[j].position) return false;
  return true;
}

bool PuzzleItemSegmentPathMover::AnySelectorTouched() {
  for (PuzzleItemRotateBetweenPointsWithSegments* selector :
       {selector_a_.Get(), selector_b_.Get()}) {
    TouchInterface* touch = selector != nullptr ? selector->GetTouchInterface() : nullptr;
    if (touch != nullptr && touch->TouchCount() > 0) return true;
  }
  return false;
}

void PuzzleItemSegmentPathMover::CheckSolutions() {
  // Taken before the loop, so the frame that reaches the last arrangement raises its event and the
  // item is solved on the next Update. An empty list gives true.
  bool all_reached = std::all_of(solutions_.begin(), solutions_.end(),
                                 [](const PathMoverSolution& s) { return s.reached; });
  for (size_t i = 0; i < solutions_.size(); ++i) {
    // Skipping reached entries keeps SolutionReached to one call for each of them.
    if (solutions_[i].reached || !Matches(i)) continue;
    if (!AnySelectorTouched()) {
      solutions_[i].reached = true;
      SolutionReached.Invoke(this, PathMoverSolutionEventArgs{static_cast<int>(i)});
      continue;
    }
    // Taken once the player has let go and the bodies have settled again.
    settle_timer_ = 0.0f;
    for (PuzzleItemRotateBetweenPointsWithSegments* selector :
         {selector_a_.Get(), selector_b_.Get()}) {
      // Cancelling the touches makes the player let go, so the arrangement can be accepted after a
      // new settling period if it still holds.
      if (TouchInterface* touch = selector != nullptr ? selector->GetTouchInterface() : nullptr)
        touch->CancelAllTouches();
    }
  }
  if (all_reached && !IsSolved()) {
    ItemSolved();
    if (auto* a = selector_a_.Get()) a->SetState(kDisabled);
    if (auto* b = selector_b_.Get()) b->SetState(kDisabled);
  }
}

std::unique_ptr<SavedState> PuzzleItemSegmentPathMover::CreateSavedState() {
  return std::make_unique<SegmentPathMoverState>();
}

void PuzzleItemSegmentPathMover::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<SegmentPathMoverState*>(&state);
  if (record == nullptr) return;
  // Cleared first so that saving into a used record does not append to old flags. The order
  // follows solutions_, which is how LoadState pairs them up again.
  record->reached.clear();
  for (const PathMoverSolution& solution : solutions_) record->reached.push_back(solution.reached);
}

// Restoring flags raises no SolutionReached event. If all come back true and the item is not yet
// solved, the next CheckSolutions solves it.
void PuzzleItemSegmentPathMover::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const SegmentPathMoverState*>(&state);
  if (record == nullptr) return;
  // A record of another length (the arrangements changed) gives what it has; the rest are
  // not reached.
  for (size_t i = 0; i < solutions_.size(); ++i)
    solutions_[i].reached = i < record->reached.size() && record->reached[i];
}

void PuzzleItemSegmentPathMover::RegisterType(engine::TypeBuilder<PuzzleItemSegmentPathMover>& t) {
  using C = PuzzleItemSegmentPathMover;
  // Timers, current choices and cached visibility controllers are left out, since Start and Update
  // work them out again.
  t.Base<PuzzleItem>()
      .Field("SelectorA", &C::selector_a_)
      .Field("SelectorB", &C::selector_b_)
      .Field("Movers", &C::movers_)
      .Field("Solutions", &C::solutions_)
      .Field("ForceStrength", &C::force_strength_)
      .Field("SettleTime", &C::settle_time_);
}

}  // namespace cindral
