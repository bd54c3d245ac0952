#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Manual Switch": In raises the event Output 1 .. Output 6 that Output To
// Use names (1 when unset); any other number raises nothing.
class ManualSwitchNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Manual Switch";
  static constexpr int kOutputs = 6;

  void In(int output_to_use);

  Event<EventArgs> Output1, Output2, Output3, Output4, Output5, Output6;

  static void DescribeSockets(NodeAdapter<ManualSwitchNode>& a);
  static void RegisterType(TypeBuilder<ManualSwitchNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
