/*
 * Hands a command text to the event's listeners, building the arguments only when there are some.
 */
#include "game/nodes/DebugCommandEventNode.h"

namespace cindral {

void DebugCommandEventNode::Fire(const std::string& text) {
  if (Fired.HasHandlers()) Raise(Fired, EventArgs{text});
}

void DebugCommandEventNode::RegisterType(engine::TypeBuilder<DebugCommandEventNode>& t) {
  t.Base<engine::GraphEventNode>();
}

}  // namespace cindral
