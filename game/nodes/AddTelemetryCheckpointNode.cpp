/*
 * Passes a checkpoint name from a graph socket to the save slots and then to the telemetry
 * reporter, each on its own terms.
 */
#include "game/nodes/AddTelemetryCheckpointNode.h"

#include "engine/base/Log.h"
#include "game/platform/TelemetryReporter.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

void AddTelemetryCheckpointNode::In(const std::string& checkpoint_name) {
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
    slots->AddCheckpoint(checkpoint_name);
  } else {
    // The error does not end the call, so a reporter still gets the checkpoint. A missing
    // reporter, by contrast, is passed over silently.
    engine::Log::Error("Add Telemetry Checkpoint: there is no save slot manager");
  }
  if (TelemetryReporter* reporter = TelemetryReporter::Instance())
    reporter->SendCheckpoint(checkpoint_name);
}

void AddTelemetryCheckpointNode::RegisterType(engine::TypeBuilder<AddTelemetryCheckpointNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void AddTelemetryCheckpointNode::DescribeSockets(
    engine::NodeAdapter<AddTelemetryCheckpointNode>& a) {
  // The lambda copies this socket handle, since the local is gone once this method returns.
  int name = a.Socket("Checkpoint Name", std::string());
  a.Input("In", [=](AddTelemetryCheckpointNode& n, const engine::SocketValues& s) {
     n.In(s.Text(name));
   }).Output("Out", &AddTelemetryCheckpointNode::Out);
}

}  // namespace cindral
