/*
 * Decides whether two event names agree and the shared name is on record as fired. In compares the
 * names first and only then asks the CrossSceneEventManager; both outputs are opposite readings of
 * the one flag it leaves.
 */
#include "game/nodes/CheckIncomingEventNode.h"

#include "engine/base/Log.h"
#include "game/nodes/CrossSceneEventManager.h"

namespace cindral {

void CheckIncomingEventNode::In(const std::string& incoming_event_name,
                                const std::string& receiver_event_name) {
  // Reset first, so that differing names or an absent manager read as Unmatched instead of
  // repeating the previous result.
  matched_ = false;
  if (incoming_event_name != receiver_event_name) return;
  CrossSceneEventManager* manager = CrossSceneEventManager::Instance();
  if (manager == nullptr) {
    engine::Log::Error("Check incoming QM event: no cross-scene event manager exists");
    return;
  }
  matched_ = manager->HasFired(receiver_event_name);
}

void CheckIncomingEventNode::DescribeSockets(engine::NodeAdapter<CheckIncomingEventNode>& a) {
  int incoming = a.Socket("Incoming Event Name", std::string());
  int receiver = a.Socket("Receiver Event Name", std::string());
  a.Input("In", [=](CheckIncomingEventNode& n,
                    const engine::SocketValues& s) { n.In(s.Text(incoming), s.Text(receiver)); })
      .Output("Matched", &CheckIncomingEventNode::Matched)
      .Output("Unmatched", &CheckIncomingEventNode::Unmatched);
}

}  // namespace cindral
