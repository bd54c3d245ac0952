/*
 * Moves a part between a rest position and a pushed-out one as its state changes, and solves it
 * when pressed. Start records the rest position, ApplyState derives each placement from it, and a
 * touch leads to Press.
 */
#include "game/puzzles/items/PuzzleItemOffsetPress.h"

#include "engine/scene/Transform.h"
#include "game/core/TouchRecord.h"

namespace cindral {

void PuzzleItemOffsetPress::Start() {
  PuzzleItem::Start();
  // Taken before any offset is applied here; every later placement is measured from it.
  rest_position_ = GetTransform()->LocalPosition();
}

void PuzzleItemOffsetPress::ApplyState() {
  engine::Transform* t = GetTransform();
  // A locked part matches neither branch and keeps its place.
  int state = GetState();
  if (state == kActive) {
    // From the rest, not from where it stands: applying twice must not push it out twice.
    t->SetLocalPosition(rest_position_ - (t->LocalRotation() * offset_) * offset_factor_);
  } else if (state == kDisabled) {
    t->SetLocalPosition(rest_position_);
  }
}

void PuzzleItemOffsetPress::OnStateChanged(int) { ApplyState(); }

void PuzzleItemOffsetPress::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  ApplyState();
}

// The active check sits here, not in Press, so the Press message works in any state.
void PuzzleItemOffsetPress::OnTouchStart(TouchRecord&) {
  if (IsActive()) Press();
}

void PuzzleItemOffsetPress::Press() {
  // Solving comes first, so listeners to Pressed run after ItemSolved.
  ItemSolved();
  PlayEffectClip(press_clip_.Get());
  Pressed.Invoke(this);
}

void PuzzleItemOffsetPress::RegisterType(engine::TypeBuilder<PuzzleItemOffsetPress>& t) {
  t.Base<PuzzleItem>()
      .Field("Offset", &PuzzleItemOffsetPress::offset_)
      .Field("OffsetFactor", &PuzzleItemOffsetPress::offset_factor_)
      .Field("PressClip", &PuzzleItemOffsetPress::press_clip_)
      .Message("OnTouchStart", &PuzzleItemOffsetPress::OnTouchStart)
      .Message("Press", &PuzzleItemOffsetPress::Press)
      .Message("ApplyState", &PuzzleItemOffsetPress::ApplyState);
}

}  // namespace cindral
