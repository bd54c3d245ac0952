/*
 * Passes cross-scene events on to level graphs while the node is enabled. OnEnable subscribes to
 * the manager's sent and received events with one shared handler, which ends in OnEvent;
 * disabling, destroying or deleting the node goes through Unsubscribe.
 */
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/nodes/CrossSceneEventManager.h"

namespace cindral {

// The handlers capture this, so they must be gone before the node's memory is.
ReceiveCrossSceneEventNode::~ReceiveCrossSceneEventNode() { Unsubscribe(); }

void ReceiveCrossSceneEventNode::OnEnable() {
  CrossSceneEventManager* manager = CrossSceneEventManager::Instance();
  if (manager == nullptr) {
    engine::Log::Error(
        "Receive QM event enabled with no cross-scene event manager; it hears nothing", this);
    return;
  }
  // Clears both handles first, so that a second OnEnable with no OnDisable between still leaves
  // one pair.
  Unsubscribe();
  auto hear = [this](engine::Object* sender, const CrossSceneEventManager::EventNameArgs& args) {
    OnEvent(sender, args.event_name);
  };
  sent_ = manager->EventSent.Add(this, hear);
  received_ = manager->EventReceived.Add(this, hear);
  subscribed_ = true;
}

void ReceiveCrossSceneEventNode::OnDisable() { Unsubscribe(); }

void ReceiveCrossSceneEventNode::OnDestroy() { Unsubscribe(); }

void ReceiveCrossSceneEventNode::Unsubscribe() {
  // Removing through the handles is safe after the manager has gone.
  sent_.Remove();
  received_.Remove();
  subscribed_ = false;
}

void ReceiveCrossSceneEventNode::OnEvent(engine::Object*, const std::string& event_name) {
  engine::Log::Info(engine::Str(kLogPrefix, event_name), this);
  // The name is logged even when no graph listens; only the argument copy and the raise are
  // skipped.
  if (EventReceived.HasHandlers()) Raise(EventReceived, EventArgs{event_name});
}

void ReceiveCrossSceneEventNode::RegisterType(engine::TypeBuilder<ReceiveCrossSceneEventNode>& t) {
  t.Base<engine::GraphEventNode>().Description(kDescription);
}

}  // namespace cindral
