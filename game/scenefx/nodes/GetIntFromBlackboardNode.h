#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Get Int From Blackboard" node: the int value of an object's variable in the scene's
// blackboard; the default when the object or the variable is missing, or (logged) when it holds
// another type.
class GetIntFromBlackboardNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Get Int From Blackboard";
  static constexpr const char* kDescription =
      "Gets an int value associated with an object and variable stored in the ObjectSyncBlackboard";
  static constexpr const char* kCategory = "Actions/Cindral/Blackboard";

  int In(const std::string& object_name, const std::string& variable_name, int default_value = 0);

  bool Out() const { return true; }
  // The last value read, for graphs that link the result as a value output.
  int Value() const { return value_; }

  static void DescribeSockets(engine::NodeAdapter<GetIntFromBlackboardNode>& a);
  static void RegisterType(engine::TypeBuilder<GetIntFromBlackboardNode>& t);

 private:
  int value_{};
};

}  // namespace cindral
