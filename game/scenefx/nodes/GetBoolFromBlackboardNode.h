#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Get Bool From Blackboard" node: the bool value of an object's variable in the scene's
// blackboard; the default when the object or the variable is missing, or (logged) when it holds
// another type.
class GetBoolFromBlackboardNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Get Bool From Blackboard";
  static constexpr const char* kDescription =
      "Gets a bool value associated with an object and variable stored in the ObjectSyncBlackboard";
  static constexpr const char* kCategory = "Actions/Cindral/Blackboard";

  bool In(const std::string& object_name, const std::string& variable_name);

  bool Out() const { return true; }
  bool True() const { return value_; }
  bool False() const { return !value_; }
  bool Value() const { return value_; }

  static void DescribeSockets(engine::NodeAdapter<GetBoolFromBlackboardNode>& a);
  static void RegisterType(engine::TypeBuilder<GetBoolFromBlackboardNode>& t);

 private:
  bool value_{};
};

}  // namespace cindral
