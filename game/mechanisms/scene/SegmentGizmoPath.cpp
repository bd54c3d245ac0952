#include "game/mechanisms/scene/SegmentGizmoPath.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

bool SegmentGizmoPath::EffectsEnabled = false;

void SegmentGizmoPath::Link::RegisterStruct(engine::StructBuilder<Link>& b) {
  b.Field("target", &Link::target).Field("segment", &Link::segment);
}

void SegmentGizmoPath::Awake() {
  SwitchIndicator::Awake();
  segment_item_ = GetGameObject()->GetComponent<PuzzleItemRotateSegments>();
}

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
    break;
  }
}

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
    SwitchedOn.Invoke(this);
  } else {
    SwitchedOff.Invoke(this);
  }
}

void SegmentGizmoPath::RegisterType(engine::TypeBuilder<SegmentGizmoPath>& t) {
  t.Base<SwitchIndicator>()
      .Field("links", &SegmentGizmoPath::links_)
      .Field("switchOnSound", &SegmentGizmoPath::switch_on_sound_);
}

}  // namespace cindral
