#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Set Blackboard Bool" node: writes a bool to an object's variable in the scene's blackboard;
// a variable of another type keeps its value (logged by the blackboard).
class SetBlackboardBoolNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Blackboard Bool";
  static constexpr const char* kDescription = "Set a value in the ObjectSyncBlackboard";
  static constexpr const char* kCategory = "Actions/Cindral/Blackboard";

  void In(const std::string& object_name, const std::string& variable_name, bool value);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetBlackboardBoolNode>& a);
  static void RegisterType(engine::TypeBuilder<SetBlackboardBoolNode>& t);
};

}  // namespace cindral
