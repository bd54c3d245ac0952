#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Logical Or" node: true when any value of the list is true (an empty list is false).
class LogicalOrNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Logical Or";
  static constexpr const char* kCategory = "Actions/Cindral";
  static constexpr const char* kDescription = "Allows boolean values to be ORed together";
  static constexpr const char* kLongDescription = "ORs together a number of boolean values";

  // Socket "Bools" ("The list of boolean values to OR.").
  LogicalOrNode& In(const std::vector<bool>& bools);

  bool Result() const { return result_; }
  bool NotResult() const { return !result_; }

  // Socket Bools (a list); outputs Result and Not Result.
  static void DescribeSockets(engine::NodeAdapter<LogicalOrNode>& a);

  static void RegisterType(engine::TypeBuilder<LogicalOrNode>& t) {
    t.Base<engine::GraphLogic>().Description(kDescription);
  }

 private:
  bool result_ = false;
};

}  // namespace cindral
