/*
 * While armed, a solve pins the slider at its full length, drops its touches, disables it and
 * raises Pulled; LoadState itself repeats just the pinning for an item that is already solved.
 */
#include "game/puzzles/machines/PuzzleItemPullSlider.h"

namespace cindral {

void PuzzleItemPullSlider::Start() {
  PuzzleItemSpringSlider::Start();
  solved_ = OnSolved.Add(this, &PuzzleItemPullSlider::OnItemSolved);
}

void PuzzleItemPullSlider::OnDestroy() {
  solved_.Reset();
  PuzzleItemSpringSlider::OnDestroy();
}

void PuzzleItemPullSlider::HoldOut() {
  SetSpringStrength(0.0f);
  SetPosition(Length());
}

void PuzzleItemPullSlider::OnItemSolved(engine::Object*, const engine::EventArgs&) {
  if (!armed_) return;
  HoldOut();
  CancelTouches();
  SetState(kDisabled);
  // Disarmed before the event goes out, so a Pulled handler that leads to another solve meets the
  // early return above.
  armed_ = false;
  Pulled.Invoke(this);
}

void PuzzleItemPullSlider::LoadState(const SavedState& state, int version) {
  PuzzleItemSpringSlider::LoadState(state, version);
  if (armed_) SetSolveOnlyWhenReleased(false);
  if (IsSolved()) HoldOut();
}

void PuzzleItemPullSlider::RegisterType(engine::TypeBuilder<PuzzleItemPullSlider>& t) {
  using C = PuzzleItemPullSlider;
  t.Base<PuzzleItemSpringSlider>().SaveField("Armed", &C::armed_).Message("SetArmed", &C::SetArmed);
}

}  // namespace cindral
