/*
 * Builds the emblem's event graph from bindings to named level objects, nodes with their settings,
 * and links between them. The steps form one line started by the emblem's solve, each set off by
 * an output of the step before, so a step that never fires its output ends the sequence there. The
 * class adds no state of its own.
 */
#include "game/levels/curiosity/CUR_SunMoonEmblem.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/levels/curiosity/CuriosityData.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"

namespace cindral::levels {

using engine::VariantList;

// Links find their ends by label and socket text, which the compiler does not check, so renaming
// one means changing each link that uses it.
CUR_SunMoonEmblem::CUR_SunMoonEmblem() {
  Bind("O001", kEmblem).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  Bind("O002", kAnimated).Kind("Animation");
  // One binding of the inventory's object for each step that calls it.
  for (const char* label : {"O003", "O004", "O005"})
    Bind(label, kCuriosityInventoryHost).Kind("InventoryManager");
  Bind("O006", kFirstHint).Kind("HintLink");
  Bind("O007", kSecondHint).Kind("HintLink");

  Node<WaitNode>("N001").Set("Duration", kPause).Set("Single Frame", false).Set("Block Input", true);
  Node<PlaySavedAnimationNode>("N002")
      .Set("Animation", std::string(kOpeningClip))
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  // The message must show, because the next step hangs on its dismissal. An item the inventory
  // table lacks is skipped and nothing after it runs.
  Node<AddToInventoryNode>("N003")
      .Set("Target", VariantList{kFirstItem})
      .Set("Suppress Message", false);
  Node<AddToInventoryNode>("N004")
      .Set("Target", VariantList{kSecondItem})
      .Set("Suppress Message", false);
  Node<RemoveInventoryItemsNode>("N005").Set("Target", VariantList{kRemovedItem});
  Node<SetHintAvailableNode>("N006")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N007")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  // Both steps share this code and differ only in the value set on Allowed, read back as socket 0.
  // If the inventory object lacks its manager, the call is skipped with an error and the chain
  // goes on; without the object it stops at M001.
  auto exit_allowed = [this](const char* label, const char* binding, bool allowed) {
    Method<InventoryManager>(label, binding,
                             [](InventoryManager& inventory, const engine::SocketValues& s) {
                               inventory.SetExamineExitAllowed(s.Bool(0));
                             })
        .Set("Allowed", allowed);
  };
  exit_allowed("M001", "O003", false);
  exit_allowed("M002", "O004", true);
  Method<InventoryManager>("M003", "O005",
                           [](InventoryManager& inventory, const engine::SocketValues&) {
                             inventory.ExitExamine();
                           });

  Link("O001.On Solved", "N001.In");
  Link("N001.After Delay", "N002.In");
  Link("O002", "N002.Target");
  // Waits for the clip's end, so without the animated object no item is given.
  Link("N002.Finished", "M001.In");
  Link("M001.Out", "N003.In");
  Link("N003.On Dismissed", "N004.In");
  // Leaving the view is still forbidden when it is asked to close, so it stays open (kept as
  // the level has it); it may be left from the next step on.
  Link("N004.On Dismissed", "M003.In");
  Link("M003.Out", "M002.In");
  Link("M002.Out", "N005.In");
  Link("N005.Out", "N006.In");
  // Two links feed one socket, so a single run offers both hints.
  Link("O006", "N006.Target");
  Link("O007", "N006.Target");
  // Saving comes last, after the removal and the hints.
  Link("N006.Out", "N007.In");
}

// The base receives the graph as a unique_ptr and owns it; Graph() only lends a pointer.
CUR_SunMoonEmblemComponent::CUR_SunMoonEmblemComponent()
    : engine::GraphComponent(std::make_unique<CUR_SunMoonEmblem>()) {}

}  // namespace cindral::levels
