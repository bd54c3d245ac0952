/*
 * Joins switch indicators that sit on segment dials while the dials of two neighbours are turned
 * to each other. links_ holds the possible neighbours, and current_ is the index of the link in
 * use, or -1. A segment change can only break that link, while the end of a move or a load looks
 * for an aligned one. Both routes end in LinkTo, which has an indicator's SwitchIndicatorGroup
 * connect or disconnect. The dial must be on the same object, because Awake subscribes to its
 * events there.
 */
#include "game/mechanisms/scene/SegmentGizmoPath.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/scenefx/setpieces/SwitchIndicatorGroup.h"

namespace cindral {

// Shared by all instances. While it is false, SetOn still passes the state to the base class but
// plays no sound and raises no event.
bool SegmentGizmoPath::EffectsEnabled = false;

void SegmentGizmoPath::Link::RegisterStruct(engine::StructBuilder<Link>& b) {
  b.Field("target", &Link::target).Field("segment", &Link::segment);
}

void SegmentGizmoPath::Awake() {
  SwitchIndicator::Awake();
  segment_item_ = GetGameObject()->GetComponent<PuzzleItemRotateSegments>();
  PuzzleItemRotateSegments* dial = segment_item_.Get();
  if (dial == nullptr) {
    engine::Log::Error(engine::Str("SegmentGizmoPath on ", GetGameObject()->Name(),
                                   " has no segment dial on its object; it never links"),
                       this);
    return;
  }
  segment_change_ = dial->SegmentChange.Add(this, &SegmentGizmoPath::OnSegmentChange);
  finished_moving_ = dial->FinishedMoving.Add(this, &SegmentGizmoPath::OnFinishedMoving);
}

void SegmentGizmoPath::OnDestroy() {
  segment_change_ = {};
  finished_moving_ = {};
  SwitchIndicator::OnDestroy();
}

// IsAligned reads the dial and not the event arguments, so this relies on the dial already holding
// its new segment when it raises the event.
void SegmentGizmoPath::OnSegmentChange(
    engine::Object*, const PuzzleItemRotateSegments::SegmentChangeEventArgs& args) {
  if (args.old_segment == args.new_segment) return;
  const Link* entry = CurrentEntry();
  // Turning only ever breaks a link; linking waits for the end of the move.
  if (entry == nullptr || IsAligned(*entry)) return;
  Link broken = *entry;
  // Cleared before the group is told, so that a call to CurrentNext made during the disconnect
  // finds no link.
  current_ = -1;
  LinkTo(broken, /*connect=*/false);
}

void SegmentGizmoPath::OnFinishedMoving(engine::Object*, const engine::EventArgs&) {
  LinkAligned();
}

void SegmentGizmoPath::LoadState(const SavedState& state, int version) {
  // LinkTo decides by IsOn, so the base class loads its state first.
  SwitchIndicator::LoadState(state, version);
  LinkAligned();
}

void SegmentGizmoPath::OnDrawGizmos() {
  SwitchIndicator::OnDrawGizmos();
  const engine::Vector3 at = GetTransform()->Position();
  for (const Link& link : links_) {
    const SegmentGizmoPath* other = link.target.Get();
    if (other == nullptr) continue;
    engine::Gizmos::SetColor(IsAligned(link) ? engine::Color(0, 1, 0, 1)
                                             : engine::Color(1, 0, 0, 1));
    engine::Gizmos::DrawLine(at, other->GetTransform()->Position());
  }
}

void SegmentGizmoPath::LinkAligned() {
  RefreshEntry();
  if (const Link* entry = CurrentEntry()) {
    Link aligned = *entry;
    LinkTo(aligned, /*connect=*/true);
  }
}

void SegmentGizmoPath::LinkTo(const Link& link, bool connect) {
  SegmentGizmoPath* other = link.target.Get();
  if (other == nullptr) return;
  if (connect) {
    // One side that is on is enough, and its group takes in the other indicator. If both are on,
    // this one's group does the connecting; if both are off, nothing happens.
    if (IsOn()) {
      if (SwitchIndicatorGroup* group = Group()) group->Connect(other);
    } else if (other->IsOn()) {
      if (SwitchIndicatorGroup* group = other->Group()) group->Connect(this);
    }
    return;
  }
  if (!IsOn() || !other->IsOn()) return;
  SwitchIndicatorGroup* mine = Group();
  SwitchIndicatorGroup* theirs = other->Group();
  // Each direction is tried in turn, and the indicator named first in the check that holds is the
  // one disconnected. If neither holds, nothing is cut.
  if (mine != nullptr && mine->IsUpstream(this, other)) {
    mine->Disconnect(this);
  } else if (theirs != nullptr && theirs->IsUpstream(other, this)) {
    theirs->Disconnect(other);
  }
}

// Alignment needs a link in both directions. If A lists B with segment 2 and B lists A with
// segment 5, they are aligned only while A's dial is at 2 and B's at 5; without a link back they
// never are.
bool SegmentGizmoPath::IsAligned(const Link& link) const {
  const SegmentGizmoPath* other = link.target.Get();
  const PuzzleItemRotateSegments* mine = segment_item_.Get();
  if (other == nullptr || mine == nullptr) return false;
  const PuzzleItemRotateSegments* theirs = other->segment_item_.Get();
  if (theirs == nullptr) return false;
  for (const Link& back : other->links_) {
    if (back.target.Get() != this) continue;
    // Only the first link back counts.
    return mine->CurrentSegment() == link.segment && theirs->CurrentSegment() == back.segment;
  }
  return false;
}

void SegmentGizmoPath::RefreshEntry() {
  current_ = -1;
  for (size_t i = 0; i < links_.size(); ++i) {
    if (!IsAligned(links_[i])) continue;
    if (current_ < 0) {
      current_ = static_cast<int>(i);
      continue;
    }
    engine::Log::Error(engine::Str("SegmentGizmoPath on ", GetGameObject()->Name(), ": links ",
                                   current_, " and ", i, " are aligned at once; keeping the first"),
                       this);
    // Stops at the second match, so one refresh logs at most one error even if three links are
    // aligned.
    break;
  }
}

// The result points into links_ and is good only while that list is unchanged, so OnSegmentChange
// and LinkAligned copy the link before acting on it.
const SegmentGizmoPath::Link* SegmentGizmoPath::CurrentEntry() const {
  if (current_ < 0 || current_ >= static_cast<int>(links_.size())) return nullptr;
  return &links_[static_cast<size_t>(current_)];
}

SegmentGizmoPath* SegmentGizmoPath::CurrentNext() const {
  const Link* entry = CurrentEntry();
  return entry != nullptr ? entry->target.Get() : nullptr;
}

void SegmentGizmoPath::SetOn(bool on) {
  SwitchIndicator::SetOn(on);
  if (!EffectsEnabled) return;
  if (on) {
    switch_on_sound_.PlayAt({}, GetTransform()->Position());
    // Raised after the base class has been given the new state, so a handler does not run ahead of
    // it.
    SwitchedOn.Invoke(this);
  } else {
    SwitchedOff.Invoke(this);
  }
}

void SegmentGizmoPath::RegisterType(engine::TypeBuilder<SegmentGizmoPath>& t) {
  t.Base<SwitchIndicator>()
      .Field("links", &SegmentGizmoPath::links_)
      .Field("switchOnSound", &SegmentGizmoPath::switch_on_sound_)
      .Message("OnDrawGizmos", &SegmentGizmoPath::OnDrawGizmos);
}

}  // namespace cindral
