/*
 * Passes a graph's "In" call to the slot manager as a save request; In itself writes nothing, and
 * with no manager it logs an error and returns.
 */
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

void SaveProgressNode::DescribeSockets(engine::NodeAdapter<SaveProgressNode>& a) {
  a.Input("In", [](SaveProgressNode& n, const engine::SocketValues&) {
     n.In();
   }).Output("Out", &SaveProgressNode::Out);
}

}  // namespace cindral
