/*
 * Hands the event name from its socket to the cross-scene event manager and keeps no state of its
 * own. Out is true whether or not a manager was there to take the event.
 */
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/nodes/CrossSceneEventManager.h"

namespace cindral {

void SendCrossSceneEventNode::In(const std::string& event_name) {
  CrossSceneEventManager* manager = CrossSceneEventManager::Instance();
  // Without a manager the event is dropped, not queued; the log names it.
  if (manager == nullptr) {
    engine::Log::Error(engine::Str("Send QM Event: there is no cross-scene event manager; '",
                                   event_name, "' is not sent"));
    return;
  }
  manager->SendEvent(event_name);
}

void SendCrossSceneEventNode::DescribeSockets(engine::NodeAdapter<SendCrossSceneEventNode>& a) {
  int name = a.Socket("Event Name", std::string());
  // Captures the socket index by value, since name ends with this function.
  a.Input("In", [=](SendCrossSceneEventNode& n, const engine::SocketValues& s) {
     n.In(s.Text(name));
   }).Output("Out", &SendCrossSceneEventNode::Out);
}

void SendCrossSceneEventNode::RegisterType(engine::TypeBuilder<SendCrossSceneEventNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
