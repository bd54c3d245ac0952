#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The event component "Global Update": raises On Update, On Late Update and On Fixed Update
// from its own per-frame, late and fixed-step messages.
class GlobalUpdateEvent : public GraphEventNode {
 public:
  static constexpr const char* kFriendlyName = "Global Update";

  Event<EventArgs> OnUpdate;
  Event<EventArgs> OnLateUpdate;
  Event<EventArgs> OnFixedUpdate;

  void Update() override { Raise(OnUpdate); }
  void LateUpdate() override { Raise(OnLateUpdate); }
  void FixedUpdate() override { Raise(OnFixedUpdate); }

  static void DescribeSockets(NodeAdapter<GlobalUpdateEvent>& a);
  static void RegisterType(TypeBuilder<GlobalUpdateEvent>& t) { t.Base<GraphEventNode>(); }
};

}  // namespace engine
