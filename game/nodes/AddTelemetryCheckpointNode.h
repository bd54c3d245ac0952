#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Add Telemetry Checkpoint" node: records the checkpoint on the current slot. There is no
// telemetry reporter in this build; the slot's record is all that is kept.
class AddTelemetryCheckpointNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Add Telemetry Checkpoint";
  static constexpr const char* kDescription = "Register a checkpoint hit with the telemetry";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Socket "Checkpoint Name".
  void In(const std::string& checkpoint_name);

  bool Out() const { return true; }

  // Socket "Checkpoint Name"; output Out.
  static void DescribeSockets(engine::NodeAdapter<AddTelemetryCheckpointNode>& a);

  static void RegisterType(engine::TypeBuilder<AddTelemetryCheckpointNode>& t);
};

}  // namespace cindral
