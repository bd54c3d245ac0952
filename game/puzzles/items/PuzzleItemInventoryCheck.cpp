/*
 * Does its work when the touch ends: it asks the inventory to examine the named item, reports
 * itself solved, then swaps its own visibility for that of the reveal target. Both visibility
 * changes use this class as their key, which is registered beforehand.
 */
#include "game/puzzles/items/PuzzleItemInventoryCheck.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchRecord.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void PuzzleItemInventoryCheck::Awake() {
  PuzzleItem::Awake();
  VisibilityController::RegisterKey(typeid(PuzzleItemInventoryCheck), true);
}

void PuzzleItemInventoryCheck::OnTouchEnd(TouchRecord&) {
  if (InventoryManager* inventory = InventoryManager::Instance()) {
    inventory->ExamineItem(item_name_);
  } else {
    engine::Log::Error("No inventory to examine " + item_name_ + " from " + GetGameObject()->Path(),
                       this);
  }
  // Solved whether or not the view opened: level scripts count the look, not the view.
  ItemSolved();
  VisibilityController* reveal = reveal_target_.Get();
  // Without a target the item solves but stays visible.
  if (reveal == nullptr) return;
  VisibilityController* own = GetComponent<VisibilityController>();
  // Checked before either object changes, so the target is never shown while this one remains in
  // view.
  if (own == nullptr) {
    engine::Log::Error("No visibility controller to hide the inventory check " +
                           GetGameObject()->Name(),
                       this);
    return;
  }
  own->SetVisible<PuzzleItemInventoryCheck>(false);
  reveal->SetVisible<PuzzleItemInventoryCheck>(true);
}

// Raises the event for a script that sends the Notify message; with no handlers it does nothing.
void PuzzleItemInventoryCheck::Notify() {
  if (Notified.HasHandlers()) Notified.Invoke(this);
}

void PuzzleItemInventoryCheck::RegisterType(engine::TypeBuilder<PuzzleItemInventoryCheck>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemInventoryCheck), true);
  using C = PuzzleItemInventoryCheck;
  t.Base<PuzzleItem>()
      .Field("RevealTarget", &C::reveal_target_)
      .Field("ItemName", &C::item_name_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchEnd", &C::OnTouchEnd)
      .Message("Notify", &C::Notify);
}

}  // namespace cindral
