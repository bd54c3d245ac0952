#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Set Normalized Animation Position": clamps the position to 0-1, sets the
// clip's normalised time on every target that has it, then raises its output event.
class SetNormalizedAnimationPositionNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Normalized Animation Position";

  void In(const std::vector<GameObject*>& targets, const std::string& animation, float position);
  Event<EventArgs> Out;

  static void DescribeSockets(NodeAdapter<SetNormalizedAnimationPositionNode>& a);
  static void RegisterType(TypeBuilder<SetNormalizedAnimationPositionNode>& t) {
    t.Base<GraphLogic>();
  }
};

}  // namespace engine
