/*
 * Forwards the placed and removed events of the CogReceiver on the same object, raising each as
 * this node's own event. The receiver is looked up once, in Start, so one added later is not
 * heard.
 */
#include "game/mechanisms/driven/CogReceiverEvent.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/mechanisms/driven/CogReceiver.h"

namespace cindral {

void CogReceiverEvent::Start() {
  CogReceiver* receiver = GetComponent<CogReceiver>();
  if (receiver == nullptr) {
    engine::Log::Error(engine::Str("Cog Receiver Event on '", GetGameObject()->Name(),
                                   "' has no CogReceiver on its object; it will not fire"),
                       this);
    return;
  }
  // The handle is kept in a member, since a local ScopedSubscription would end with Start.
  placed_ = receiver->CogPlaced.Add(
      [this](engine::Object*, const engine::EventArgs&) { Raise(CogPlaced); });
  removed_ = receiver->CogRemoved.Add(
      [this](engine::Object*, const engine::EventArgs&) { Raise(CogRemoved); });
}

void CogReceiverEvent::RegisterType(engine::TypeBuilder<CogReceiverEvent>& t) {
  t.Base<engine::GraphEventNode>().Description(kDescription);
}

}  // namespace cindral
