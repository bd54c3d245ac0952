#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Get Float From Blackboard" node: the float value of an object's variable in the scene's
// blackboard; the default when the object or the variable is missing, or (logged) when it holds
// another type.
class GetFloatFromBlackboardNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Get Float From Blackboard";
  static constexpr const char* kDescription =
      "Gets a float value associated with an object and variable stored in the "
      "ObjectSyncBlackboard";
  static constexpr const char* kCategory = "Actions/Cindral/Blackboard";

  float In(const std::string& object_name, const std::string& variable_name);

  bool Out() const { return true; }
  // The last value read, for graphs that link the result as a value output.
  float Value() const { return value_; }

  static void DescribeSockets(engine::NodeAdapter<GetFloatFromBlackboardNode>& a);
  static void RegisterType(engine::TypeBuilder<GetFloatFromBlackboardNode>& t);

 private:
  float value_{};
};

}  // namespace cindral
