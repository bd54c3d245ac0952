#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Stop Animation": stops the named clip on every target's legacy animation,
// or all of its clips when the name is empty.
class StopAnimationNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Stop Animation";

  void In(const std::vector<GameObject*>& targets, const std::string& animation_name);
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<StopAnimationNode>& a);
  static void RegisterType(TypeBuilder<StopAnimationNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
