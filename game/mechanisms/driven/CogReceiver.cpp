/*
 * Takes an accepted cog out of the inventory when it is dropped here, and gives it back when a
 * touch ends on the filled receiver. The name in placed_cog_ decides which of the two a touch
 * means, and it is also what the save record carries. Placing and removing mirror each other: the
 * driven cog is engaged or disengaged, the item changes hands, visibility follows, and the event
 * comes last.
 */
#include "game/mechanisms/driven/CogReceiver.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/CindralController.h"
#include "game/core/GameUtils.h"
#include "game/mechanisms/driven/DrivenCogBase.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void CogReceiver::Awake() {
  PuzzleItemReceiveInventory::Awake();
  // The key is the same type that the SetVisible calls below name.
  VisibilityController::RegisterKey(typeid(CogReceiver), true);
}

void CogReceiver::Start() {
  // Looked up once, here; a missing component is reported only when Cog() or Visibility() first
  // needs it.
  cog_ = GetComponent<DrivenCogBase>();
  visibility_ = GetComponent<VisibilityController>();
  PuzzleItemReceiveInventory::Start();
}

void CogReceiver::ReportMissing(const char* what) {
  // One flag serves both components, so a receiver lacking both logs only the one asked for first.
  if (missing_reported_) return;
  missing_reported_ = true;
  engine::Log::Error(engine::Str("CogReceiver '", GetGameObject()->Name(), "' has no ", what,
                                 " on its object; it neither meshes nor shows its cog"),
                     this);
}

DrivenCogBase* CogReceiver::Cog() {
  DrivenCogBase* cog = cog_.Get();
  if (cog == nullptr) ReportMissing("driven cog");
  return cog;
}

VisibilityController* CogReceiver::Visibility() {
  VisibilityController* visibility = visibility_.Get();
  if (visibility == nullptr) ReportMissing("VisibilityController");
  return visibility;
}

bool CogReceiver::Accepts(const std::string& item_name) const {
  // Names must match exactly, and an empty list accepts nothing.
  return std::find(accepted_cogs_.begin(), accepted_cogs_.end(), item_name) != accepted_cogs_.end();
}

void CogReceiver::OnItemDropped(const std::string& item_name) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr || !inventory->HasItem(item_name) || !Accepts(item_name)) return;
  InventoryEntry* entry = inventory->FindItem(item_name);
  if (engage_on_place_) {
    // A missing driven cog skips only this step; the item is still placed and leaves the
    // inventory.
    if (DrivenCogBase* cog = Cog()) cog->SetEngaged(true);
  }
  // The definition is read through the inventory's entry, so this has to come before RemoveItem.
  const InventoryItemData* definition = entry != nullptr ? entry->definition.Get() : nullptr;
  if (definition != nullptr && definition->PlaceSound().IsValid())
    definition->PlaceSound().PlayAttached(nullptr);
  placed_cog_ = item_name;
  inventory->RemoveItem(item_name);
  if (VisibilityController* visibility = Visibility()) visibility->SetVisible<CogReceiver>(true);
  // Listeners run after the name, the inventory and the visibility have been updated.
  CogPlaced.Invoke(this);
}

bool CogReceiver::CanBeTouched(const engine::Ray& ray, int pick_mode) {
  // A filled receiver takes a claiming pick without asking the base class, so that its cog can be
  // removed; other picks keep the base rules.
  if (pick_mode == CindralController::kPickClaim && HasCog()) return true;
  return PuzzleItemReceiveInventory::CanBeTouched(ray, pick_mode);
}

void CogReceiver::OnTouchStart(TouchRecord&) {
  KeepTouch();
  RaiseTouched();
}

void CogReceiver::OnTouchEnd(TouchRecord& touch) {
  // An empty receiver has nothing to give back, so the base class handles the end of the touch.
  if (!HasCog()) {
    PuzzleItemReceiveInventory::OnTouchEnd(touch);
    return;
  }
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) {
    // Without an inventory the cog would be lost: it stays placed.
    engine::Log::Error(engine::Str("CogReceiver '", GetGameObject()->Name(),
                                   "': no inventory to take the cog ", placed_cog_, " back"),
                       this);
    return;
  }
  // This comes after the inventory check, so a removal that cannot finish leaves the cog engaged.
  if (DrivenCogBase* cog = Cog()) cog->SetEngaged(false);
  inventory->AddItem(placed_cog_, nullptr, true);
  // Cleared only after AddItem, which is given this name.
  placed_cog_.clear();
  if (VisibilityController* visibility = Visibility()) visibility->SetVisible<CogReceiver>(false);
  if (engine::AudioClip* clip = removal_sound_.Get())
    GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
  CogRemoved.Invoke(this);
}

std::unique_ptr<SavedState> CogReceiver::CreateSavedState() {
  return std::make_unique<CogReceiverState>();
}

void CogReceiver::SaveState(SavedState& state) {
  // The base part is written first, and stays written even if the record turns out to be of
  // another type.
  PuzzleItemReceiveInventory::SaveState(state);
  auto* record = dynamic_cast<CogReceiverState*>(&state);
  if (record == nullptr) return;
  InventoryManager* inventory = InventoryManager::Instance();
  bool known = inventory != nullptr && !placed_cog_.empty() && inventory->HasItem(placed_cog_);
  record->placed_cog = known ? placed_cog_ : std::string();
}

void CogReceiver::LoadState(const SavedState& state, int version) {
  PuzzleItemReceiveInventory::LoadState(state, version);
  const auto* record = dynamic_cast<const CogReceiverState*>(&state);
  if (record == nullptr) return;
  // Cleared before the record is looked at, so a receiver that held a cog ends up empty when the
  // record names none or its definition cannot be found.
  placed_cog_.clear();
  if (record->placed_cog.empty()) return;
  InventoryManager* inventory = InventoryManager::Instance();
  InventoryEntry* entry = inventory != nullptr ? inventory->FindItem(record->placed_cog) : nullptr;
  const InventoryItemData* definition = entry != nullptr ? entry->definition.Get() : nullptr;
  // Covers three cases with one warning: no inventory, no entry for the name, or an entry without
  // a definition.
  if (definition == nullptr) {
    engine::Log::Warning(
        engine::Str("CogReceiver '", GetGameObject()->Name(), "': the saved cog ",
                    record->placed_cog, " is not in the inventory; the receiver is empty"),
        this);
    return;
  }
  // Only the name is set here; loading plays no sound and does not raise CogPlaced.
  placed_cog_ = definition->Name();
}

void CogReceiver::RegisterType(engine::TypeBuilder<CogReceiver>& t) {
  // Registers the key with the type as well, with the same value as in Awake.
  VisibilityController::RegisterKey(typeid(CogReceiver), true);
  using C = CogReceiver;
  t.Base<PuzzleItemReceiveInventory>()
      .Field("AcceptedCogs", &C::accepted_cogs_)
      .Field("EngageOnPlace", &C::engage_on_place_)
      .Field("RemovalSound", &C::removal_sound_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
