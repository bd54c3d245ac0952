#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Graph Events": raises the lifecycle of the graph that holds it. The graph
// raises On Graph Enable at the end of its own enable pass (before its nested graphs), and On
// Graph Disable and On Graph Destroy before anything else of its disable and destroy.
class GraphEventsNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Graph Events";

  Event<EventArgs> OnGraphEnable;
  Event<EventArgs> OnGraphDisable;
  Event<EventArgs> OnGraphDestroy;

  void RaiseEnable() { OnGraphEnable.Invoke(this); }
  void RaiseDisable() { OnGraphDisable.Invoke(this); }
  void RaiseDestroy() { OnGraphDestroy.Invoke(this); }

  static void DescribeSockets(NodeAdapter<GraphEventsNode>& a);
  static void RegisterType(TypeBuilder<GraphEventsNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
