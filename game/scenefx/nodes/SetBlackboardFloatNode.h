#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Set Blackboard Float" node: writes a float to an object's variable in the scene's
// blackboard; a variable of another type keeps its value (logged by the blackboard).
class SetBlackboardFloatNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Blackboard Float";
  static constexpr const char* kDescription = "Set a float value in the ObjectSyncBlackboard";
  static constexpr const char* kCategory = "Actions/Cindral/Blackboard";

  void In(const std::string& object_name, const std::string& variable_name, float value);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetBlackboardFloatNode>& a);
  static void RegisterType(engine::TypeBuilder<SetBlackboardFloatNode>& t);
};

}  // namespace cindral
