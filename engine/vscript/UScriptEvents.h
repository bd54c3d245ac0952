#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The event component "uScript Events": raises On Graph Start once when it starts and On Graph
// Late Start once on its first update after that. A handler added later never hears either.
class UScriptEvents : public GraphEventNode {
 public:
  static constexpr const char* kFriendlyName = "uScript Events";

  Event<EventArgs> OnGraphStart;
  Event<EventArgs> OnGraphLateStart;

  void Start() override;
  void Update() override;

  static void DescribeSockets(NodeAdapter<UScriptEvents>& a) {
    a.Raises("On Graph Start", &UScriptEvents::OnGraphStart)
        .Raises("On Graph Late Start", &UScriptEvents::OnGraphLateStart);
  }
  static void RegisterType(TypeBuilder<UScriptEvents>& t) { t.Base<GraphEventNode>(); }

 private:
  bool started_ = false;
  bool late_started_ = false;
};

}  // namespace engine
