/*
 * Gives a puzzle item the collider found on this object and sets that collider to suit the item's
 * state. Awake settles which item is meant and Start does the linking once, so an item passed to
 * SetItem after Start is stored but not linked.
 */
#include "game/scenefx/itemparts/PuzzleColliderLink.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

void PuzzleColliderLink::Awake() {
  // Scenes built by hand may leave the item out: the one on the parent is meant.
  if (puzzle_item_) return;
  // Only the direct parent is looked at, not objects further up. With no parent the reference
  // stays empty and Start reports it.
  if (engine::GameObject* parent = GetGameObject()->Parent())
    puzzle_item_ = parent->GetComponent<PuzzleItem>();
}

void PuzzleColliderLink::Start() {
  PuzzleItem* item = puzzle_item_.Get();
  engine::Collider* collider = GetComponent<engine::Collider>();
  if (item == nullptr || collider == nullptr) {
    engine::Log::Warning("A puzzle collider link has no puzzle item or no collider; nothing linked",
                         this);
    return;
  }
  item->SetCollider(collider);
  // The collider is matched to the present state here, without waiting for the next state change.
  // Any other state leaves it as it was.
  switch (item->GetState()) {
    case PuzzleItem::kDisabled:
      collider->SetEnabled(false);
      break;
    case PuzzleItem::kLocked:
    case PuzzleItem::kActive:
      collider->SetEnabled(true);
      break;
    default:
      break;
  }
}

PuzzleItem* PuzzleColliderLink::Item() const { return puzzle_item_.Get(); }

void PuzzleColliderLink::SetItem(PuzzleItem* item) { puzzle_item_ = item; }

void PuzzleColliderLink::RegisterType(engine::TypeBuilder<PuzzleColliderLink>& t) {
  t.Base<engine::Behaviour>().Field("puzzleItem", &PuzzleColliderLink::puzzle_item_);
}

}  // namespace cindral
