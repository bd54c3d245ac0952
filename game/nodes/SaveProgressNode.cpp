#include "game/nodes/SaveProgressNode.h"

#include "engine/base/Log.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

void SaveProgressNode::In() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr) {
    engine::Log::Error("Save Progress: there is no save slot manager; nothing is saved");
    return;
  }
  slots->RequestSave();
}

}  // namespace cindral
