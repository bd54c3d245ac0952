/*
 * Binds the three events to their socket names; the message overrides in the header raise them.
 */
#include "engine/vscript/GlobalUpdateEvent.h"

namespace engine {

void GlobalUpdateEvent::DescribeSockets(NodeAdapter<GlobalUpdateEvent>& a) {
  a.Raises("On Update", &GlobalUpdateEvent::OnUpdate)
      .Raises("On Late Update", &GlobalUpdateEvent::OnLateUpdate)
      .Raises("On Fixed Update", &GlobalUpdateEvent::OnFixedUpdate);
}

}  // namespace engine
