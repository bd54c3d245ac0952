#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Save Progress" node: asks for a save of the current slot, made at the save manager's
// next step.
class SaveProgressNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Save Progress";
  static constexpr const char* kDescription = "Save the state of the current level";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In();
  bool Out() const { return true; }

  // Input In without sockets; output Out.
  static void DescribeSockets(engine::NodeAdapter<SaveProgressNode>& a);

  static void RegisterType(engine::TypeBuilder<SaveProgressNode>& t) {
    t.Base<engine::GraphLogic>().Description(kDescription);
  }
};

}  // namespace cindral
