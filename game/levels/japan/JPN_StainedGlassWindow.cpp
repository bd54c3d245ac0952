/*
 * Wires the stained glass window's graph: the constructor only declares variables, objects, nodes
 * and links by label, and the links decide what runs when an event fires. A ring's segment change
 * stores the old and new segment in that ring's two variables, compares them and writes the new
 * one to the ring's entry in a shared record. Separately, the graph's start reads a flag from the
 * same record and, if it is false, has the inventory refresh its held item instances.
 */
#include "game/levels/japan/JPN_StainedGlassWindow.h"

#include <memory>
#include <string>

#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/UScriptEvents.h"
#include "game/levels/CrossAreaData.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/SetBlackboardIntNode.h"

namespace cindral::levels {

namespace {

// Pads n to three digits: Numbered("N", 7) is "N007". n must stay below 1000, since 3 -
// digits.size() is unsigned and would wrap.
std::string Numbered(const char* prefix, int n) {
  std::string digits = std::to_string(n);
  return prefix + std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

JPN_StainedGlassWindow::JPN_StainedGlassWindow() {
  // Per ring, the old and the new segment of its last change.
  for (int k = 1; k <= kRingCount; ++k) {
    Var(Numbered("V", 2 * k - 1), 0);
    Var(Numbered("V", 2 * k), 0);
  }

  for (int k = 1; k <= kRingCount; ++k)
    Bind(Numbered("O", k), kRings[k - 1])
        .Events<PuzzleItemRotateSegments>({"On Segment Change"})
        .Kind("PuzzleItemRotateSegments");
  // O005, O006 and N009 are fixed while the ring labels are counted, so they stay distinct only up
  // to four rings: with kRingCount 4, the rings take O001 to O004 and N001 to N008.
  Bind("O005", kInventoryHost).Kind("InventoryManager");
  BindShared("O006", engine::kScriptMasterObject).Events<engine::UScriptEvents>();

  for (int k = 1; k <= kRingCount; ++k) Node<engine::CompareIntNode>(Numbered("N", k));
  for (int k = 1; k <= kRingCount; ++k)
    Node<SetBlackboardIntNode>(Numbered("N", kRingCount + k))
        .Set("Object Name Reference", kRecord)
        .Set("Variable Name", kSegmentEntries[k - 1]);
  Node<GetBoolFromBlackboardNode>("N009")
      .Set("Object Name Reference", kRecord)
      .Set("Variable Name", kFlag);
  Method<InventoryManager>("M001", "O005",
                           [](InventoryManager& inventory, const engine::SocketValues&) {
                             inventory.RefreshHeldItemInstances();
                           });

  // A ring settled on another segment: its entry takes the new one.
  for (int k = 1; k <= kRingCount; ++k) {
    const std::string ring = Numbered("O", k);
    const std::string old_segment = Numbered("V", 2 * k - 1);
    const std::string new_segment = Numbered("V", 2 * k);
    const std::string compare = Numbered("N", k);
    const std::string write = Numbered("N", kRingCount + k);
    Link(ring + ".Old Segment", old_segment);
    Link(ring + ".New Segment", new_segment);
    Link(ring + ".On Segment Change", compare + ".In");
    Link(old_segment, compare + ".A");
    Link(new_segment, compare + ".B");
    // Only Not Equal is linked, so a change from segment 3 to segment 3 writes nothing.
    Link(compare + ".Not Equal", write + ".In");
    Link(new_segment, write + ".Value");
  }

  // The graph started: the icons again unless the window's flag is set. The late start is
  // heard and leads nowhere.
  Link("O006.On Graph Start", "N009.In");
  Link("N009.False", "M001.In");
}

JPN_StainedGlassWindow_Component::JPN_StainedGlassWindow_Component()
    : engine::GraphComponent(std::make_unique<JPN_StainedGlassWindow>()) {}

}  // namespace cindral::levels
