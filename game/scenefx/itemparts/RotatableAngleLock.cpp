/*
 * Holds a dial by counting the marked objects in a trigger. Enter and exit events pass the same
 * test in Counts: marker, linked dial, right angle. A counted arrival switches the dial and its
 * touches off, and the departure that brings the count to 0 switches them on again.
 */
#include "game/scenefx/itemparts/RotatableAngleLock.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/scenefx/itemparts/MarkerComponentB.h"

namespace cindral {

// Both 0 and 360 are listed so that a dial just short of a full turn, at 359.5, matches as well as
// one at 0.5. Until Awake fills the list no angle matches.
void RotatableAngleLock::Awake() { right_angles_ = {90.0f, 270.0f, 180.0f, 360.0f, 0.0f}; }

bool RotatableAngleLock::IsAtRightAngle() const {
  const PuzzleItemRotateSegments* rotatable = rotatable_.Get();
  if (rotatable == nullptr) return false;
  float angle = rotatable->Angle();
  for (float right : right_angles_)
    if (MathUtil::ApproxEqual(angle, right, kRightAngleTolerance)) return true;
  return false;
}

bool RotatableAngleLock::Counts(const engine::Collider* other) const {
  // The marker is tested first, so unmarked objects passing through do not log an error about a
  // missing dial.
  if (other == nullptr || other->GetGameObject()->GetComponent<MarkerComponentB>() == nullptr)
    return false;
  if (rotatable_.Get() == nullptr) {
    engine::Log::Error("A rotatable angle lock has no dial to hold", this);
    return false;
  }
  return IsAtRightAngle();
}

void RotatableAngleLock::OnTriggerEnter(engine::Collider* other) {
  if (!Counts(other)) return;
  // Needs no null check, since Counts has just refused an empty reference.
  PuzzleItemRotateSegments* rotatable = rotatable_.Get();
  rotatable->SetTouchable(false);
  rotatable->SetEnabled(false);
  ++block_count_;
}

void RotatableAngleLock::OnTriggerExit(engine::Collider* other) {
  if (!Counts(other)) return;
  // A departure can count although its arrival did not, for example in at 45 degrees and out at
  // 180, so the count is kept from going below 0.
  if (block_count_ > 0) --block_count_;
  // With two counted objects inside, the first to leave brings the count to 1 and the dial stays
  // held.
  if (block_count_ != 0) return;
  PuzzleItemRotateSegments* rotatable = rotatable_.Get();
  rotatable->SetTouchable(true);
  rotatable->SetEnabled(true);
}

void RotatableAngleLock::SetRotatable(PuzzleItemRotateSegments* rotatable) {
  rotatable_ = rotatable;
}

void RotatableAngleLock::RegisterType(engine::TypeBuilder<RotatableAngleLock>& t) {
  t.Base<engine::Behaviour>()
      .Field("Rotatable", &RotatableAngleLock::rotatable_)
      .Message("OnTriggerEnter", &RotatableAngleLock::OnTriggerEnter)
      .Message("OnTriggerExit", &RotatableAngleLock::OnTriggerExit);
}

}  // namespace cindral
