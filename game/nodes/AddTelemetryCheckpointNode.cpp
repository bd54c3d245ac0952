#include "game/nodes/AddTelemetryCheckpointNode.h"

#include "engine/base/Log.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

void AddTelemetryCheckpointNode::In(const std::string& checkpoint_name) {
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
    slots->AddCheckpoint(checkpoint_name);
  } else {
    engine::Log::Error("Add Telemetry Checkpoint: there is no save slot manager");
  }
}

void AddTelemetryCheckpointNode::RegisterType(engine::TypeBuilder<AddTelemetryCheckpointNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
