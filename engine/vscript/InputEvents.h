#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The event component "Input Events": raises On Input Event on every frame in which a key is
// down or held, and on the frame after the last key went up, so that an "Input Events Filter"
// fed from it sees each key's down, held and up.
class InputEvents : public GraphEventNode {
 public:
  static constexpr const char* kFriendlyName = "Input Events";

  Event<EventArgs> OnInputEvent;

  void Update() override;

  static void DescribeSockets(NodeAdapter<InputEvents>& a) {
    a.Raises("On Input Event", &InputEvents::OnInputEvent);
  }
  static void RegisterType(TypeBuilder<InputEvents>& t) { t.Base<GraphEventNode>(); }

 private:
  bool keys_last_frame_ = false;
};

}  // namespace engine
