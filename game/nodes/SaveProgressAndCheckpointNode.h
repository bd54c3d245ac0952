#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Save Progress and Checkpoint" node: records a named checkpoint in the current slot, then
// asks for a save. A name of only white space records nothing but still saves.
class SaveProgressAndCheckpointNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Save Progress and Checkpoint";
  static constexpr const char* kDescription =
      "Save the state of the current level and checkpoint to TestFlight";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Checkpoint Name", "With Checkpoint" and "Plus Dev Save" ("Also create a Dev
  // Save"); the two flags are accepted and not used.
  void In(const std::string& checkpoint_name, bool with_checkpoint = false,
          bool plus_dev_save = false);
  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SaveProgressAndCheckpointNode>& a);
  static void RegisterType(engine::TypeBuilder<SaveProgressAndCheckpointNode>& t) {
    t.Base<engine::GraphLogic>().Description(kDescription);
  }
};

}  // namespace cindral
