/*
 * Builds a graph of two separate chains in the constructor: names are bound to scene objects,
 * nodes are declared with their fixed settings, and links then join them by those names. One chain
 * starts when O013 is solved, the other when O007 is, and both end in a save. They have no step in
 * common but play their clips on the same gazebo object.
 */
#include "game/levels/dollshouse/DOL_Gazebo.h"

#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetInventoryItemExtraDescriptionIndexNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

DOL_Gazebo::DOL_Gazebo() {
  // The gazebo's item name, twice, as the graph holds it.
  Var("V001", std::string(kGazebo));
  Var("V002", std::string(kGazebo));

  // k runs from 0 to 5 for O001 to O006, so O003 is kActivated[2].
  for (int k = 0; k < 6; ++k)
    Bind("O00" + std::to_string(k + 1), kActivated[k]).Kind("PuzzleItemButton");
  // This binding carries the solve event that starts the second chain; O008 is the same object,
  // bound again as a plain hint target.
  Bind("O007", kInnerItem).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O008", kInnerItem);
  Bind("O009", kGazebo).Kind("Animation");  // the switch-off and clip B target
  Bind("O010", kGazebo);                    // the clip A target
  Bind("O011", kPlaced);
  Bind("O012", kMarker);
  Bind("O013", kOpeningItem).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O014", kNextHinted);

  // Has to stay the first node declared: the tests read this activation as entry 0 of the table's
  // nodes.
  Node<SetPuzzleStateNode>("N001").Set("State", 2);
  Node<WaitNode>("N002").Set("Duration", 0.5f).Set("Single Frame", false).Set("Block Input", true);
  Node<PlaySavedAnimationNode>("N003")
      .Set("Animation", kClipA)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  // Local values are copied, so the parent of the placed object decides where it ends up in the
  // world.
  Node<CopyTransformNode>("N004").Set("Copy local space (world if false)", true);
  Node<SetInventoryItemStateNode>("N005").Set("New State", kItemState);
  Node<engine::ToggleComponentNode>("N006").Set("Component Name", VariantList{kComponent});
  Node<PlaySavedAnimationNode>("N007")
      .Set("Animation", kClipB)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<SetHintAvailableNode>("N008").Set("Available", true).Set("Reset Hint Timer", true);
  Node<SetHintAvailableNode>("N009").Set("Available", true).Set("Reset Hint Timer", true);
  Node<SetInventoryItemExtraDescriptionIndexNode>("N010").Set("Index", 0);
  Node<SaveProgressAndCheckpointNode>("N011").Set("Checkpoint Name", kCheckpointA);
  Node<SaveProgressAndCheckpointNode>("N012").Set("Checkpoint Name", kCheckpointB);

  // The opening item solved: the component off, clip B, then the six items, a hint, a save.
  Link("O013.On Solved", "N006.Turn Off");
  Link("O009", "N006.Target");
  Link("N006.Out", "N007.In");
  Link("O009", "N007.Target");
  // Taken from Finished, so the six items stay as they are until the clip has ended.
  Link("N007.Finished", "N001.In");
  // Six links into one socket: their order is the order of the targets.
  for (int k = 0; k < 6; ++k) Link("O00" + std::to_string(k + 1), "N001.Target");
  Link("N001.Out", "N008.In");
  Link("O008", "N008.Target");
  Link("N008.Out", "N011.In");

  // The inner item solved: a pause, clip A, then the placement, the item, a hint, a save.
  Link("O007.On Solved", "N002.In");
  // After Delay holds clip A back until the half second is over.
  Link("N002.After Delay", "N003.In");
  Link("O010", "N003.Target");
  Link("N003.Finished", "N004.In");
  Link("O012", "N004.Source");
  Link("O011", "N004.Dest");
  Link("N004.Out", "N005.In");
  // The inventory item is given by name through a variable, not as a bound object.
  Link("V001", "N005.Target");
  Link("N005.Out", "N009.In");
  Link("O014", "N009.Target");
  Link("N009.Out", "N010.In");
  Link("V002", "N010.Target");
  // The save comes last, once the item's state, the hint and the description index are set.
  Link("N010.Out", "N012.In");
}

}  // namespace cindral::levels
