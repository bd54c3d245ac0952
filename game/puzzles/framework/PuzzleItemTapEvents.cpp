/*
 * Turns touch messages into three UI events around one armed flag and its timer. Touch start and
 * end forward to OnTap and OnRelease, so real touches and scene-wired messages take the same path.
 * A tap toggles the flag before Tapped goes out, and Update runs the timer that clears it.
 */
#include "game/puzzles/framework/PuzzleItemTapEvents.h"

#include "engine/scene/Time.h"
#include "game/core/TouchRecord.h"

namespace cindral {

void PuzzleItemTapEvents::Update() {
  if (!armed_) return;
  timer_ += engine::Time::DeltaTime();
  // Checked once a frame and strictly: a total of 0.3 keeps the window open, the first total above
  // 0.4 closes it.
  if (timer_ > kDoubleTapWindow) ResetState();
}

void PuzzleItemTapEvents::OnTouchStart(TouchRecord&) { OnTap(); }

void PuzzleItemTapEvents::OnTouchEnd(TouchRecord&) { OnRelease(); }

void PuzzleItemTapEvents::OnTap() {
  ArmOrDisarm();
  tapped_.Invoke();
}

void PuzzleItemTapEvents::OnTapSilent() { ArmOrDisarm(); }

void PuzzleItemTapEvents::OnRelease() { released_.Invoke(); }

void PuzzleItemTapEvents::ArmOrDisarm() {
  if (armed_) {
    Disarm();
  } else {
    armed_ = true;
    timer_ = 0.0f;
  }
}

void PuzzleItemTapEvents::Disarm() {
  // Raised before the reset, so listeners still read IsArmed as true.
  double_tapped_.Invoke();
  ResetState();
}

void PuzzleItemTapEvents::ResetState() {
  timer_ = 0.0f;
  armed_ = false;
}

void PuzzleItemTapEvents::RegisterType(engine::TypeBuilder<PuzzleItemTapEvents>& t) {
  t.Base<PuzzleItemVisibleWhenActive>()
      .Field("Tapped", &PuzzleItemTapEvents::tapped_)
      .Field("Released", &PuzzleItemTapEvents::released_)
      .Field("DoubleTapped", &PuzzleItemTapEvents::double_tapped_)
      .Message("OnTouchStart", &PuzzleItemTapEvents::OnTouchStart)
      .Message("OnTouchEnd", &PuzzleItemTapEvents::OnTouchEnd)
      .Message("OnTap", &PuzzleItemTapEvents::OnTap)
      .Message("OnTapSilent", &PuzzleItemTapEvents::OnTapSilent)
      .Message("OnRelease", &PuzzleItemTapEvents::OnRelease)
      .Message("Disarm", &PuzzleItemTapEvents::Disarm)
      .Message("ResetState", &PuzzleItemTapEvents::ResetState);
}

}  // namespace cindral
