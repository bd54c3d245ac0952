/*
 * Links two sliders and a ring through their events so that one side locks the other, and solves
 * when a marker meets two targets. Start hooks up the handlers. Locking happens at once inside a
 * handler, while unlocking is only noted in a flag, because the part may still be held or coasting
 * when its event arrives. Update reads the flags each frame, waits for the parts to come to rest,
 * then activates the other side and clears the flag. The solution check runs there too.
 */
#include "game/scenefx/setpieces/PuzzleItemSlidersAndRing.h"

#include "engine/base/Log.h"
#include "game/core/TouchInterface.h"

namespace cindral {

void PuzzleItemSlidersAndRing::Subscribe(
    engine::Event<engine::EventArgs>& event,
    void (PuzzleItemSlidersAndRing::*method)(engine::Object*, const engine::EventArgs&)) {
  // Keeps what Add returns for as long as this item lives; nothing here drops a single
  // subscription earlier.
  subscriptions_.emplace_back(event.Add(this, method));
}

void PuzzleItemSlidersAndRing::Start() {
  PuzzleItem::Start();
  PuzzleItemRotateSegments* ring = ring_.Get();
  PuzzleItemSlider* first = first_slider_.Get();
  PuzzleItemSlider* second = second_slider_.Get();
  // Returns before the first Subscribe, so an incomplete set-up gets no locking at all rather than
  // half of it.
  if (ring == nullptr || first == nullptr || second == nullptr) {
    ReportConfigurationError(ring == nullptr ? "ring" : "sliders",
                             "the ring and both sliders are needed");
    return;
  }
  // Only logged: the locking between ring and sliders works without a marker, so Start goes on.
  if (marker_.Get() == nullptr || first_target_.Get() == nullptr || second_target_.Get() == nullptr)
    engine::Log::Error("PuzzleItemSlidersAndRing: no marker or targets; it never solves", this);
  Subscribe(first->OnSolved, &PuzzleItemSlidersAndRing::OnSliderSolved);
  Subscribe(first->OnUnSolved, &PuzzleItemSlidersAndRing::OnSliderUnsolved);
  Subscribe(second->OnSolved, &PuzzleItemSlidersAndRing::OnSliderSolved);
  Subscribe(second->OnUnSolved, &PuzzleItemSlidersAndRing::OnSliderUnsolved);
  // A part without a touch interface just leaves its touch handlers unhooked; the solved and
  // moving events still arrive.
  if (TouchInterface* receiver = first->GetTouchInterface()) {
    Subscribe(receiver->TouchStarted, &PuzzleItemSlidersAndRing::OnFirstTouchStart);
    Subscribe(receiver->TouchEnded, &PuzzleItemSlidersAndRing::OnFirstTouchEnd);
  }
  if (TouchInterface* receiver = second->GetTouchInterface()) {
    Subscribe(receiver->TouchStarted, &PuzzleItemSlidersAndRing::OnSecondTouchStart);
    Subscribe(receiver->TouchEnded, &PuzzleItemSlidersAndRing::OnSecondTouchEnd);
  }
  if (TouchInterface* receiver = ring->GetTouchInterface()) {
    Subscribe(receiver->TouchStarted, &PuzzleItemSlidersAndRing::OnRingTouchStart);
    Subscribe(receiver->TouchEnded, &PuzzleItemSlidersAndRing::OnRingTouchEnd);
  }
  Subscribe(ring->FinishedMoving, &PuzzleItemSlidersAndRing::OnRingFinishedMoving);
}

// Solving a slider is what locks the ring, not touching it.
void PuzzleItemSlidersAndRing::OnSliderSolved(engine::Object*, const engine::EventArgs&) {
  if (PuzzleItemRotateSegments* ring = ring_.Get()) ring->SetState(kDisabled);
}
void PuzzleItemSlidersAndRing::OnSliderUnsolved(engine::Object*, const engine::EventArgs&) {
  // The slider may still be moving or under a finger here, so Update unlocks the ring later.
  sliders_released_ = true;
}
void PuzzleItemSlidersAndRing::SetBehaviourEnabled(const engine::Ref<engine::Behaviour>& behaviour,
                                                   bool enabled) {
  if (engine::Behaviour* b = behaviour.Get()) b->SetEnabled(enabled);
}
// The behaviour paired with a slider is off exactly between that slider's touch start and touch
// end.
void PuzzleItemSlidersAndRing::OnFirstTouchStart(engine::Object*, const engine::EventArgs&) {
  SetBehaviourEnabled(first_behaviour_, false);
}
void PuzzleItemSlidersAndRing::OnFirstTouchEnd(engine::Object*, const engine::EventArgs&) {
  SetBehaviourEnabled(first_behaviour_, true);
}
void PuzzleItemSlidersAndRing::OnSecondTouchStart(engine::Object*, const engine::EventArgs&) {
  SetBehaviourEnabled(second_behaviour_, false);
}
void PuzzleItemSlidersAndRing::OnSecondTouchEnd(engine::Object*, const engine::EventArgs&) {
  SetBehaviourEnabled(second_behaviour_, true);
}
void PuzzleItemSlidersAndRing::OnRingTouchStart(engine::Object*, const engine::EventArgs&) {
  SetSlidersState(kDisabled);
}
void PuzzleItemSlidersAndRing::OnRingTouchEnd(engine::Object*, const engine::EventArgs&) {
  // Letting go is not enough to free the sliders: the ring may still be turning towards a segment.
  ring_released_ = true;
}
void PuzzleItemSlidersAndRing::OnRingFinishedMoving(engine::Object*, const engine::EventArgs&) {
  // The finger is usually gone by now, so this asks Update for one more check at the resting
  // place.
  check_solution_ = true;
}

void PuzzleItemSlidersAndRing::SetSlidersState(int state) {
  if (PuzzleItemSlider* s = first_slider_.Get()) s->SetState(state);
  if (PuzzleItemSlider* s = second_slider_.Get()) s->SetState(state);
}

// A null slider counts as not at rest. The speed must be exactly zero, so the slowest drift still
// keeps the ring locked.
bool PuzzleItemSlidersAndRing::SliderAtRest(PuzzleItemSlider* slider) {
  return slider != nullptr && slider->GetSpeedAlongAxis() == 0.0f && !slider->IsTouched();
}

void PuzzleItemSlidersAndRing::Update() {
  PuzzleItemRotateSegments* ring = ring_.Get();
  if (ring == nullptr) return;
  // Comes first, so a restored ring is active before the other rules of this frame look at it.
  if (activate_ring_) {
    ring->SetState(kActive);
    activate_ring_ = false;
  }
  // Repeated each frame until both sliders rest untouched.
  if (sliders_released_ && SliderAtRest(first_slider_.Get()) &&
      SliderAtRest(second_slider_.Get())) {
    ring->SetState(kActive);
    sliders_released_ = false;
  }
  // Standing still between two segments does not free the sliders; both conditions must hold in
  // the same frame.
  if (ring_released_ && !ring->IsMoving() && ring->IsOnSegment()) {
    SetSlidersState(kActive);
    ring_released_ = false;
  }
  // Checked in each frame of a touch, so the puzzle can solve and unsolve under the finger; after
  // that only once per finished move.
  if (ring->IsTouched() || check_solution_) {
    const engine::Transform* marker = marker_.Get();
    const engine::Transform* a = first_target_.Get();
    const engine::Transform* b = second_target_.Get();
    // A missing marker or target makes this false, which leads to Unsolve.
    bool on = marker != nullptr && a != nullptr && b != nullptr &&
              (marker->Position() - a->Position()).Magnitude() < kTargetDistance &&
              (marker->Position() - b->Position()).Magnitude() < kTargetDistance;
    if (on)
      ItemSolved();
    else
      Unsolve();
    check_solution_ = false;
  }
}

// The base class runs first because GetState must return the restored state. The ring is activated
// in the next Update instead of here, so the result does not depend on when the ring loads its own
// state.
void PuzzleItemSlidersAndRing::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  if (GetState() == kActive) activate_ring_ = true;
}

void PuzzleItemSlidersAndRing::RegisterType(engine::TypeBuilder<PuzzleItemSlidersAndRing>& t) {
  using C = PuzzleItemSlidersAndRing;
  // The flags are not registered as fields; after a load only activate_ring_ is raised again, by
  // LoadState.
  t.Base<PuzzleItem>()
      .Field("ring", &C::ring_)
      .Field("firstSlider", &C::first_slider_)
      .Field("secondSlider", &C::second_slider_)
      .Field("firstBehaviour", &C::first_behaviour_)
      .Field("secondBehaviour", &C::second_behaviour_)
      .Field("marker", &C::marker_)
      .Field("firstTarget", &C::first_target_)
      .Field("secondTarget", &C::second_target_);
}

}  // namespace cindral
