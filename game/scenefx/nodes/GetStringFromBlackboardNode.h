#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Get String From Blackboard" node: the text value of an object's variable in the scene's
// blackboard; the default when the object or the variable is missing, or (logged) when it holds
// another type.
class GetStringFromBlackboardNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Get String From Blackboard";
  static constexpr const char* kDescription =
      "Gets a string value associated with an object and variable stored in the "
      "ObjectSyncBlackboard";
  static constexpr const char* kCategory = "Actions/Cindral/Blackboard";

  std::string In(const std::string& object_name, const std::string& variable_name);

  bool Out() const { return true; }
  const std::string& Value() const { return value_; }

  static void DescribeSockets(engine::NodeAdapter<GetStringFromBlackboardNode>& a);
  static void RegisterType(engine::TypeBuilder<GetStringFromBlackboardNode>& t);

 private:
  std::string value_{};
};

}  // namespace cindral
