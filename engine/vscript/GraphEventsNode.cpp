/*
 * Binds the three lifecycle events to socket names; the Raise methods in the header fire them.
 */
#include "engine/vscript/GraphEventsNode.h"

namespace engine {

void GraphEventsNode::DescribeSockets(NodeAdapter<GraphEventsNode>& a) {
  a.Raises("On Graph Enable", &GraphEventsNode::OnGraphEnable)
      .Raises("On Graph Disable", &GraphEventsNode::OnGraphDisable)
      .Raises("On Graph Destroy", &GraphEventsNode::OnGraphDestroy);
}

}  // namespace engine
