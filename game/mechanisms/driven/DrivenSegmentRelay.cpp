#include "game/mechanisms/driven/DrivenSegmentRelay.h"

#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

void DrivenSegmentRelay::Start() {
  SetEnabled(false);
  receiver_ = GetComponent<TouchInterface>();
  item_ = FindItem();
  relays_.clear();
  for (const auto& entry : linked_) {
    engine::Component* linked = entry.Get();
    DrivenSegmentRelay* relay = linked != nullptr ? RelayOn(linked->GetGameObject()) : nullptr;
    relays_.emplace_back(relay);
  }
  if (TouchInterface* receiver = receiver_.Get()) {
    receiver->TouchStarted.Add(this, &DrivenSegmentRelay::OnTouchStarted);
  }
}

void DrivenSegmentRelay::OnDestroy() {
  if (TouchInterface* receiver = receiver_.Get()) {
    receiver->TouchStarted.Remove(this, &DrivenSegmentRelay::OnTouchStarted);
  }
}

void DrivenSegmentRelay::OnTouchStarted(engine::Object*, const engine::EventArgs&) {
  for (const auto& entry : relays_) {
    DrivenSegmentRelay* relay = entry.Get();
    if (relay == nullptr) continue;
    relay->SetEnabled(true);
    relay->driver_ = item_;
  }
  SetEnabled(false);
}

void DrivenSegmentRelay::Update() {
  PuzzleItemRotatable* driver = driver_.Get();
  PuzzleItemRotatable* item = item_.Get();
  if (driver == nullptr || item == nullptr) return;
  Follow(*driver, *item);
}

PuzzleItemRotatable* DrivenSegmentRelay::FindItem() const {
  return GetComponent<PuzzleItemRotateSegments>();
}

DrivenSegmentRelay* DrivenSegmentRelay::RelayOn(engine::GameObject* object) const {
  // Exactly this class: a relay of another kind on the object is not of this group.
  for (DrivenSegmentRelay* relay : object->GetComponents<DrivenSegmentRelay>()) {
    if (typeid(*relay) == typeid(*this)) return relay;
  }
  return nullptr;
}

void DrivenSegmentRelay::Follow(PuzzleItemRotatable& driver, PuzzleItemRotatable& item) {
  auto* from = dynamic_cast<PuzzleItemRotateSegments*>(&driver);
  auto* to = dynamic_cast<PuzzleItemRotateSegments*>(&item);
  if (from == nullptr || to == nullptr) return;
  to->SetSegmentWithAngle(from->CurrentSegment(), from->TotalAngle());
}

void DrivenSegmentRelay::SetDriver(PuzzleItemRotatable* driver) { driver_ = driver; }
PuzzleItemRotatable* DrivenSegmentRelay::Driver() const { return driver_.Get(); }
PuzzleItemRotatable* DrivenSegmentRelay::Item() const { return item_.Get(); }

void DrivenSegmentRelay::RegisterType(engine::TypeBuilder<DrivenSegmentRelay>& t) {
  using C = DrivenSegmentRelay;
  t.Base<engine::Behaviour>().Field("Linked", &C::linked_).Field("Driver", &C::driver_);
}

}  // namespace cindral
