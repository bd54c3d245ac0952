#include "game/mechanisms/scene/SegmentGizmoPath.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

bool SegmentGizmoPath::EffectsEnabled = false;

void SegmentGizmoPath::Awake() {
  SaveableBehaviour::Awake();
  segment_item_ = GetGameObject()->GetComponent<PuzzleItemRotateSegments>();
}

void SegmentGizmoPath::SetOn(bool on) {
  on_ = on;
  if (!EffectsEnabled) return;
  if (on) {
    switch_on_sound_.PlayAt({}, GetTransform()->Position());
    SwitchedOn.Invoke(this);
  } else {
    SwitchedOff.Invoke(this);
  }
}

void SegmentGizmoPath::RegisterType(engine::TypeBuilder<SegmentGizmoPath>& t) {
  t.Base<SaveableBehaviour>().Field("switchOnSound", &SegmentGizmoPath::switch_on_sound_);
}

}  // namespace cindral
