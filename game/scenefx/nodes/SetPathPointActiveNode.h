#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Set Path Point Active" node: switches one link of each object's switchable path points.
class SetPathPointActiveNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Path Point Active";
  static constexpr const char* kCategory = "Actions/Cindral/SetDynamicPathPointActiveAction";

  void In(const std::vector<engine::GameObject*>& dynamic_points, int connection, bool enabled);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetPathPointActiveNode>& a);
  static void RegisterType(engine::TypeBuilder<SetPathPointActiveNode>& t);
};

}  // namespace cindral
