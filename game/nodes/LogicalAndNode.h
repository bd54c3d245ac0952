#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Logical And" node: true when every value of the list is true (an empty list is true).
class LogicalAndNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Logical And";
  static constexpr const char* kCategory = "Actions/Cindral";
  static constexpr const char* kDescription = "Allows boolean values to be ANDed together";
  static constexpr const char* kLongDescription = "ANDs together a number of boolean values";

  // Socket "Bools" ("The list of boolean values to AND."); every value is read.
  LogicalAndNode& In(const std::vector<bool>& bools);

  bool Result() const { return result_; }
  bool NotResult() const { return !result_; }

  // Socket Bools (a list); outputs Result and Not Result.
  static void DescribeSockets(engine::NodeAdapter<LogicalAndNode>& a);

  static void RegisterType(engine::TypeBuilder<LogicalAndNode>& t) {
    t.Base<engine::GraphLogic>().Description(kDescription);
  }

 private:
  bool result_ = false;
};

}  // namespace cindral
