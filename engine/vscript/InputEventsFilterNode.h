#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Input Events Filter": the state of Key Code this frame, from the engine
// layer's key states.
class InputEventsFilterNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Input Events Filter";

  void In(int key_code);
  bool InputDown() const { return down_; }
  bool InputHeld() const { return held_; }
  bool InputUp() const { return up_; }

  static void DescribeSockets(NodeAdapter<InputEventsFilterNode>& a);
  static void RegisterType(TypeBuilder<InputEventsFilterNode>& t) { t.Base<GraphLogic>(); }

 private:
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
};

}  // namespace engine
