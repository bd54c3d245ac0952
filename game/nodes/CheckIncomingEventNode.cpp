#include "game/nodes/CheckIncomingEventNode.h"

#include "engine/base/Log.h"
#include "game/nodes/CrossSceneEventManager.h"

namespace cindral {

void CheckIncomingEventNode::In(const std::string& incoming_event_name,
                                const std::string& receiver_event_name) {
  matched_ = false;
  if (incoming_event_name != receiver_event_name) return;
  CrossSceneEventManager* manager = CrossSceneEventManager::Instance();
  if (manager == nullptr) {
    engine::Log::Error("Check incoming QM event: no cross-scene event manager exists");
    return;
  }
  matched_ = manager->HasFired(receiver_event_name);
}

}  // namespace cindral
