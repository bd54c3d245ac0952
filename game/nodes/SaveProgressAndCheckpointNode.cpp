/*
 * Turns a graph's "In" call into up to three steps on the current slot manager: record the
 * checkpoint, report it to telemetry, request a save. DescribeSockets settles which socket holds
 * the name, and In trims it and acts on it.
 */
#include "game/nodes/SaveProgressAndCheckpointNode.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/platform/TelemetryReporter.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

void SaveProgressAndCheckpointNode::In(const std::string& checkpoint_name, bool with_checkpoint,
                                       bool plus_dev_save) {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr) {
    engine::Log::Error(
        engine::Str("Save Progress and Checkpoint: there is no save slot manager; "
                    "checkpoint '",
                    checkpoint_name, "' is not recorded and nothing is saved"));
    return;
  }
  std::string name = engine::Trim(checkpoint_name);
  if (!name.empty()) {
    slots->AddCheckpoint(name);
    // The reporter is optional: without one the checkpoint is still recorded and the save still
    // requested.
    if (TelemetryReporter* reporter = TelemetryReporter::Instance()) reporter->SendCheckpoint(name);
  }
  // Comes after AddCheckpoint, so the request is made with the new checkpoint already handed to
  // the slot manager.
  slots->RequestSave();
}

void SaveProgressAndCheckpointNode::DescribeSockets(
    engine::NodeAdapter<SaveProgressAndCheckpointNode>& a) {
  int name = a.Socket("Checkpoint Name", std::string());
  int with_checkpoint = a.Socket("With Checkpoint", false);
  int plus_dev_save = a.Socket("Plus Dev Save", false);
  a.Input("In", [=](SaveProgressAndCheckpointNode& n, const engine::SocketValues& s) {
     // Level data gives the checkpoint's name in "With Checkpoint"; a text there is the name.
     const engine::Variant& with = s.At(with_checkpoint);
     bool named_with = with.GetKind() == engine::Variant::Kind::kString;
     std::string checkpoint = s.Text(name);
     // "Checkpoint Name" wins when both sockets hold text. With only " Gallery " in "With
     // Checkpoint", that text is passed on and In trims it to "Gallery"; a plain true there leaves
     // the name empty.
     if (checkpoint.empty() && named_with) checkpoint = with.AsString();
     n.In(checkpoint, named_with || s.Bool(with_checkpoint), s.Bool(plus_dev_save));
   }).Output("Out", &SaveProgressAndCheckpointNode::Out);
}

}  // namespace cindral
