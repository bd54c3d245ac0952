#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Create a Dev Save" node of the level graphs. Developer saves are made from the debug
// menu; the node itself does nothing.
class DevSaveNode : public engine::GraphLogic {
 public:
  static constexpr const char* kNodeText = "Create a Dev Save";
  static constexpr const char* kFriendlyName = "Dev Save";
  static constexpr const char* kDescription = "Create a Dev (debug) save";
  static constexpr const char* kCategory = "Actions/Cindral";
  static constexpr const char* kSaveNameSocket = "Save Name";
  static constexpr const char* kSaveNameTooltip = "The name save file";

  void In(const std::string& save_name) {}

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<DevSaveNode>& a);
  static void RegisterType(engine::TypeBuilder<DevSaveNode>& t);
};

}  // namespace cindral
