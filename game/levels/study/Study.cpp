/*
 * Wires the study's root graph entirely in its constructor: scene objects are bound to ids, nodes
 * and methods are declared under labels, and links then join them by "label.socket" strings.
 * Control enters when the pickup's message is dismissed, runs through a chain that ends by
 * starting the closing cutscene, and resumes from that cutscene's end to leave the area. The
 * nested desk, train and aeolipile graphs connect here only through their outputs, which lead to
 * log nodes.
 */
#include "game/levels/study/Study.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/LogNode.h"
#include "game/core/CindralController.h"
#include "game/levels/study/StudyData.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;

Study::Study() {
  // The bindings in hook-up order; both controller bindings find the one controller.
  Bind("O001", kStudyPickup)
      .Events<InventoryItemPickup>(
          {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"})
      .Kind("InventoryItemPickup");
  Bind("O002", kMachine).Kind("PuzzleItemSteamPistonThreeValves");
  Bind("O003", kCutscene).Kind("Cutscene");
  Bind("O004", kEndFace).Kind("Face");
  Bind("O005", kController);
  Bind("O006", kController);

  // The fields: each nested graph followed by the log line its output would write.
  auto log = [this](const char* label) {
    Node<engine::LogNode>(label)
        .Set("Prefix", std::string())
        .Set("Target", VariantList{})
        .Set("Postfix", std::string());
  };
  Nest(kDeskLabel, desk_);
  log("N001");
  Nest(kTrainLabel, train_);
  log("N002");
  Nest(kAeolipileLabel, aeolipile_);
  log("N003");
  Node<TriggerCutsceneNode>("N004");
  // The target list starts empty and is supplied by the link from O001, so the state set here
  // lands on the pickup.
  Node<SetPuzzleStateNode>("N005")
      .Set("State", PuzzleItem::kDisabled)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<ToggleGogglesNode>("N006").Set("Enabled", false).Set("Play Audio", true);
  Node<SendCrossSceneEventNode>("N007").Set("Event Name", std::string(kClosingEvent));

  Method<PuzzleItemSteamPistonThreeValves>(
      "M001", "O002",
      [](PuzzleItemSteamPistonThreeValves& machine, const SocketValues&) { machine.LockAtFull(); });
  // Sockets are read by position: index 0 is "Visible", the first one set below, so its false
  // hides the HUD.
  Method<CindralController>("M002", "O006", [](CindralController&, const SocketValues& s) {
    CindralController::SetHudVisible(s.Bool(0));
  }).Set("Visible", false);
  Method<CindralController>("M003", "O006", [](CindralController& c, const SocketValues& s) {
    c.UnlockSubLevel(s.Text(0));
  }).Set("Level Name", std::string(kStudyScene));
  Method<CindralController>(
      "M004", "O005", [](CindralController& c, const SocketValues&) { c.ExitSubLevelImmediate(); });

  // The pickup's message dismissed: the end of the study, in one call.
  Link("O001.On Message Dimissed", "N005.In");
  // A link from a bare object id carries the object as data, whereas links into ".In" carry
  // control.
  Link("O001", "N005.Target");
  Link("N005.Out", "M001.In");
  Link("M001.Out", "M002.In");
  Link("M002.Out", "M003.In");
  Link("M003.Out", "N006.In");
  Link("N006.Out", "N004.In");
  Link("O003", "N004.Cutscene");
  Link("O004", "N004.EndFace");

  // The cutscene over: the closing event, then the area is left.
  Link("N004.Finished", "N007.In");
  // Leaving stays last because it unloads the scene that holds this graph, so the closing event
  // must already be sent.
  Link("N007.Out", "M004.In");

  // A nested graph's output, were it raised, writes its line.
  Link(std::string(kDeskLabel) + ".External_1", "N001.In");
  Link(std::string(kTrainLabel) + ".External_1", "N002.In");
  Link(std::string(kAeolipileLabel) + ".External_1", "N003.In");
}

// The component owns the graph, and the three nested graphs are its members, so all four are
// destroyed together.
StudyComponent::StudyComponent() : engine::GraphComponent(std::make_unique<Study>()) {}

}  // namespace cindral::levels
