/*
 * Turns a drop on the linked receiver into an item standing in this object's place, and back
 * again. Start subscribes to the receiver; a drop is then looked up by name in the table, and its
 * index goes to Place, which updates visibility, texture, inventory, receiver and solved state
 * together. TakeBack undoes those steps. The methods share placed_index_, where -1 means empty: it
 * blocks further drops, selects the texture and is what the save record keeps.
 */
#include "game/puzzles/families/PuzzleItemPlaceItem.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/TouchRecord.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PlaceItemTable.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"

namespace cindral {

void PuzzleItemPlaceItem::Start() {
  PuzzleItem::Start();
  if (table_.Get() == nullptr)
    table_ = engine::Resources::Load<PlaceItemTable>(PlaceItemTable::kDefaultResourceName);
  visibility_ = GetComponent<VisibilityController>();
  renderer_ = GetComponent<engine::Renderer>();
  if (PuzzleItemReceiveInventory* receiver = receiver_.Get()) {
    dropped_subscription_ = receiver->ItemDropped.Add(this, &PuzzleItemPlaceItem::OnItemDropped);
  } else {
    engine::Log::Error(engine::Str("The place item ", GetGameObject()->Name(),
                                   " has no receiver; it takes no drops"),
                       this);
  }
}

void PuzzleItemPlaceItem::OnItemDropped(engine::Object*, const ItemDroppedArgs& args) {
  PlaceItemTable* table = table_.Get();
  if (table == nullptr) return;
  // One item at a time, and only while the receiver takes drops: a second drop would replace
  // the placed item and lose it from the inventory.
  PuzzleItemReceiveInventory* receiver = receiver_.Get();
  if (placed_index_ != -1 || receiver == nullptr || !receiver->IsActive()) return;
  for (size_t i = 0; i < table->entries.size(); ++i) {
    // Names must match exactly, and the first of two entries with the same name wins. A name that
    // is not in the table changes nothing, so the item stays in the inventory.
    if (table->entries[i].item_name != args.item_name) continue;
    Place(static_cast<int>(i));
    return;
  }
}

// The index is checked here because graphs can also call this by message. Whether the place is
// empty is checked by OnItemDropped, not here, so other callers have to see to that themselves.
void PuzzleItemPlaceItem::Place(int index) {
  PlaceItemTable* table = table_.Get();
  if (table == nullptr || index < 0 || index >= static_cast<int>(table->entries.size())) {
    engine::Log::Error(
        engine::Str("The place item ", GetGameObject()->Name(), " has no table entry ", index),
        this);
    return;
  }
  // Set before ApplyTexture, which picks the table entry through this field.
  placed_index_ = index;
  if (VisibilityController* visibility = visibility_.Get())
    visibility->SetVisibleForReason(true, VisibilityReason::kPlacedItem);
  ApplyTexture();
  if (InventoryManager* inventory = InventoryManager::Instance())
    inventory->RemoveItem(table->entries[static_cast<size_t>(index)].item_name);
  // A disabled receiver fails the IsActive test in OnItemDropped, so no second item is accepted
  // until TakeBack makes it active again.
  if (PuzzleItemReceiveInventory* receiver = receiver_.Get()) receiver->SetState(kDisabled);
  // A valid index is never negative, so with the default solution index of -1 every placed item
  // counts as wrong. A wrong item makes this object active, while a solving one leaves its state
  // alone.
  if (index == solution_index_) {
    ItemSolved();
  } else {
    SetState(kActive);
    if (HudRoot* hud = HudRoot::Instance())
      hud->ShowMessageBox(table->wrong_item_message, nullptr, 0, 0.0f, 0.6f);
  }
  placed_sound_.PlayAt({}, GetTransform()->Position());
}

void PuzzleItemPlaceItem::TakeBack() {
  PlaceItemTable* table = table_.Get();
  if (VisibilityController* visibility = visibility_.Get())
    visibility->SetVisibleForReason(false, VisibilityReason::kPlacedItem);
  // The index still names the item to give back, so it is reset only further down. An index
  // outside the table, as a loaded record might hold, returns no item, but the rest of the reset
  // still runs.
  if (table != nullptr && placed_index_ >= 0 &&
      placed_index_ < static_cast<int>(table->entries.size())) {
    if (InventoryManager* inventory = InventoryManager::Instance())
      inventory->AddItem(table->entries[static_cast<size_t>(placed_index_)].item_name, nullptr,
                         false);
  }
  if (PuzzleItemReceiveInventory* receiver = receiver_.Get()) receiver->SetState(kActive);
  SetState(kActive);
  placed_index_ = -1;
  Unsolve();
}

// TakeBack reactivates the receiver and this item even when nothing is placed. This guard makes a
// tap on an empty place do nothing.
void PuzzleItemPlaceItem::TakeBackWhenPlaced() {
  if (placed_index_ != -1) TakeBack();
}

void PuzzleItemPlaceItem::ApplyTexture() {
  PlaceItemTable* table = table_.Get();
  engine::Renderer* renderer = renderer_.Get();
  if (table == nullptr || renderer == nullptr || placed_index_ < 0 ||
      placed_index_ >= static_cast<int>(table->entries.size()))
    return;
  if (engine::Material* material = renderer->Material())
    material->SetTexture(table->texture_property,
                         table->entries[static_cast<size_t>(placed_index_)].texture.Get());
}

std::unique_ptr<SavedState> PuzzleItemPlaceItem::CreateSavedState() {
  return std::make_unique<PuzzleItemPlaceItemState>();
}

void PuzzleItemPlaceItem::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  // The index is written only when the record is of the type CreateSavedState makes; any other
  // record gets just the base fields.
  if (auto* record = dynamic_cast<PuzzleItemPlaceItemState*>(&state))
    record->placed_index = placed_index_;
}

// Restores the index and texture directly instead of calling Place, which would remove the item
// from the inventory, play the sound and perhaps show the wrong-item message again.
void PuzzleItemPlaceItem::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemPlaceItemState*>(&state);
  if (record == nullptr) return;
  placed_index_ = record->placed_index;
  if (placed_index_ != -1) {
    // Loading may run before Start has looked these up.
    if (renderer_.Get() == nullptr) renderer_ = GetComponent<engine::Renderer>();
    if (table_.Get() == nullptr)
      table_ = engine::Resources::Load<PlaceItemTable>(PlaceItemTable::kDefaultResourceName);
    ApplyTexture();
  }
}

void PuzzleItemPlaceItem::RegisterType(engine::TypeBuilder<PuzzleItemPlaceItem>& t) {
  t.Base<PuzzleItem>()
      .Field("Table", &PuzzleItemPlaceItem::table_)
      .Field("Receiver", &PuzzleItemPlaceItem::receiver_)
      .Field("SolutionIndex", &PuzzleItemPlaceItem::solution_index_)
      .Field("PlacedSound", &PuzzleItemPlaceItem::placed_sound_)
      .Message("Place", &PuzzleItemPlaceItem::Place)
      .Message("TakeBack", &PuzzleItemPlaceItem::TakeBack)
      .Message("TakeBackWhenPlaced", &PuzzleItemPlaceItem::TakeBackWhenPlaced)
      .Message("OnTouchEnd", &PuzzleItemPlaceItem::OnTouchEnd);
}

}  // namespace cindral
