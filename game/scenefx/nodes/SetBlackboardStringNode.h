#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Set Blackboard String" node: writes a text to an object's variable in the scene's
// blackboard; a variable of another type keeps its value (logged by the blackboard).
class SetBlackboardStringNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Blackboard String";
  static constexpr const char* kDescription = "Set a string value in the ObjectSyncBlackboard";
  static constexpr const char* kCategory = "Actions/Cindral/Blackboard";

  void In(const std::string& object_name, const std::string& variable_name,
          const std::string& value);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetBlackboardStringNode>& a);
  static void RegisterType(engine::TypeBuilder<SetBlackboardStringNode>& t);
};

}  // namespace cindral
