/*
 * Supplies the steps that depend on the kind of ring in a relay group: finding the own item,
 * finding the matching relay on another object and copying the driver's state to the item.
 */
#include "game/mechanisms/driven/DrivenSegmentRelay.h"

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

PuzzleItemRotatable* DrivenSegmentRelay::FindItem() const {
  return GetComponent<PuzzleItemRotateSegments>();
}

DrivenSegmentRelay* DrivenSegmentRelay::RelayOn(engine::GameObject* object) const {
  // Exactly this class: a relay of another kind on the object is not of this group.
  for (DrivenSegmentRelay* relay : object->GetComponents<DrivenSegmentRelay>()) {
    // typeid(*this) is the run-time class, so a derived relay that inherits this method looks for
    // its own class and passes over plain segment relays.
    if (typeid(*relay) == typeid(*this)) return relay;
  }
  return nullptr;
}

void DrivenSegmentRelay::Follow(PuzzleItemRotatable& driver, PuzzleItemRotatable& item) {
  auto* from = dynamic_cast<PuzzleItemRotateSegments*>(&driver);
  auto* to = dynamic_cast<PuzzleItemRotateSegments*>(&item);
  // Segment and angle are copied together or not at all; a pair that is not two segment rings
  // leaves the item as it was.
  if (from == nullptr || to == nullptr) return;
  to->SetSegmentWithAngle(from->CurrentSegment(), from->TotalAngle());
}

void DrivenSegmentRelay::RegisterType(engine::TypeBuilder<DrivenSegmentRelay>& t) {
  using C = DrivenSegmentRelay;
  t.Base<engine::Behaviour>().Field("Linked", &C::linked_).Field("Driver", &C::driver_);
}

}  // namespace cindral
