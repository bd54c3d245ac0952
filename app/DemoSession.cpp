/*
 * Polls until the slot manager and the scene loader exist and the slot list is ready, then chooses
 * once between continuing and starting anew. On both paths the slot is selected before the loader
 * is called.
 */
#include "app/DemoSession.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/core/SceneLoader.h"
#include "game/save/SaveSlotManager.h"

namespace cindral::app {

void DemoSession::Update() {
  if (started_) return;
  SaveSlotManager* slots = SaveSlotManager::Instance();
  SceneLoader* loader = SceneLoader::Instance();
  // The flag is still unset here, so the next update tries again.
  if (slots == nullptr || loader == nullptr) return;
  // The front end polls the slot list's refresh; the demo stands in for it.
  slots->PollCloudRefresh();
  if (!slots->SlotsReady()) return;
  // Set before the choice is made, so a slot that cannot be created is reported once and not on
  // every frame. Started() therefore means that the choice was made, not that a game runs.
  started_ = true;
  if (slots->IsSlotUsable(slot_name_)) {
    engine::Log::Info(engine::Str("Demo: continuing the slot ", slot_name_), this);
    slots->SelectSlot(slot_name_);
    loader->ContinueGame();
    return;
  }
  if (slots->SlotExists(slot_name_)) {
    const bool damaged = slots->HasStatusFlags(slot_name_, kSlotDamaged);
    const bool unreadable = slots->HasStatusFlags(slot_name_, kSlotUnreadable);
    if (damaged || unreadable) {
      engine::Log::Warning(engine::Str("Demo: the slot list shows ", slot_name_, " as ",
                                       damaged ? "damaged" : "unreadable",
                                       ", so it cannot be continued; a new game starts in it"),
                           this);
    }
  }
  engine::Log::Info(engine::Str("Demo: a new game in the slot ", slot_name_), this);
  // A slot that exists but is not usable is reused; only an absent one is created.
  if (!slots->SlotExists(slot_name_) && !slots->CreateSlot(slot_name_)) {
    engine::Log::Error(engine::Str("Demo: the slot ", slot_name_, " cannot be made"), this);
    return;
  }
  slots->SelectSlot(slot_name_);
  loader->NewGame();
}

void DemoSession::RegisterType(engine::TypeBuilder<DemoSession>& t) {
  t.Base<engine::Behaviour>().Field("slotName", &DemoSession::slot_name_);
}

}  // namespace cindral::app
