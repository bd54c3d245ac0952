/*
 * Start resolves the linked objects to relays and subscribes to touches. A touch then hands this
 * relay's item to the others as their driver, and Update in each enabled relay passes driver and
 * item to the subclass's Follow.
 */
#include "game/mechanisms/driven/DrivenRelayGroup.h"

#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {

template <class ItemT>
void DrivenRelayGroup<ItemT>::Start() {
  // Nothing follows until a first touch picks a leader.
  SetEnabled(false);
  receiver_ = GetComponent<TouchInterface>();
  item_ = FindItem();
  relays_.clear();
  for (const auto& entry : linked_) {
    engine::Component* linked = entry.Get();
    engine::GameObject* object = linked != nullptr ? linked->GetGameObject() : nullptr;
    relays_.emplace_back(object != nullptr ? RelayOn(object) : nullptr);
  }
  if (TouchInterface* receiver = receiver_.Get()) {
    receiver->TouchStarted.Add(this, &DrivenRelayGroup::OnTouchStarted);
  }
}

template <class ItemT>
void DrivenRelayGroup<ItemT>::OnDestroy() {
  // The receiver may already be gone during teardown, so it is looked up again here.
  if (TouchInterface* receiver = receiver_.Get()) {
    receiver->TouchStarted.Remove(this, &DrivenRelayGroup::OnTouchStarted);
  }
}

template <class ItemT>
void DrivenRelayGroup<ItemT>::OnTouchStarted(engine::Object*, const engine::EventArgs&) {
  for (const auto& entry : relays_) {
    DrivenRelayGroup* relay = entry.Get();
    if (relay == nullptr) continue;
    relay->SetEnabled(true);
    relay->driver_ = item_;
  }
  // Comes after the loop, so the leader ends up disabled even if its own object is among the
  // linked ones.
  SetEnabled(false);
}

template <class ItemT>
void DrivenRelayGroup<ItemT>::Update() {
  ItemT* driver = driver_.Get();
  ItemT* item = item_.Get();
  if (driver == nullptr || item == nullptr) return;
  Follow(*driver, *item);
}

template <class ItemT>
void DrivenRelayGroup<ItemT>::SetDriver(ItemT* driver) {
  driver_ = driver;
}
template <class ItemT>
ItemT* DrivenRelayGroup<ItemT>::Driver() const {
  return driver_.Get();
}
template <class ItemT>
ItemT* DrivenRelayGroup<ItemT>::Item() const {
  return item_.Get();
}

// The member bodies live in this source file, so each item type needs an instantiation here to
// match the extern declarations in the header.
template class DrivenRelayGroup<PuzzleItemRotatable>;
template class DrivenRelayGroup<PuzzleItemSlider>;

}  // namespace cindral
