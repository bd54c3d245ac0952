#include "game/levels/japan/JPN_FinalItem.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JapanData.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;
using japan::kFinalItemFlagObject;
using japan::kFinalItemFlagVariable;

JPN_FinalItem::JPN_FinalItem() {
  // The trigger's solve and unsolve are heard; only the solve leads somewhere.
  Bind("O001", kTrigger).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  // The pickup in two variables: the events' source and the target the reveal activates.
  Bind("O002", kPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O003", kPickup);
  Bind("O004", kHintTarget).Kind("HintLink");
  Bind("O005", kReveal).Kind("Animation");
  Bind("O006", kCameraPoint);

  Node<RemoveInventoryItemsNode>("N001").Set("Target", VariantList{kSpentItem});
  Node<SetPuzzleStateNode>("N002")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<PlaySavedAnimationNode>("N003")
      .Set("Animation", kFinalItemRevealClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<WaitNode>("N004")
      .Set("Duration", kFirstPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<AnimateToPointWithinFaceNode>("N005")
      .Set("Speed Factor", kCameraSpeed)
      .Needs("Target Transform");
  Node<WaitNode>("N006")
      .Set("Duration", kSecondPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<SetHintAvailableNode>("N007")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N008").Set("With Checkpoint", kCheckpoint);
  for (auto [label, value] : {std::pair{"N009", false}, std::pair{"N010", true}})
    Node<SetBlackboardBoolNode>(label)
        .Set("Object Name Reference", kFinalItemFlagObject)
        .Set("Variable Name", kFinalItemFlagVariable)
        .Set("Value", value);

  // The trigger solved: the pause, then the camera move and the second pause side by side (the
  // pause after the move, so that a move without its point ends the reveal), the clip, the
  // pickup.
  Link("O001.On Solved", "N004.In");
  Link("N004.After Delay", "N005.In");
  Link("O006", "N005.Target Transform");
  Link("N005.Out", "N006.In");
  Link("N006.After Delay", "N003.In");
  Link("O005", "N003.Target");
  Link("N003.Finished", "N002.In");
  Link("O003", "N002.Target");

  // The pickup collected: the flag cleared until its message is dismissed.
  Link("O002.On Solved", "N009.In");

  // The message dismissed: remove, the hint, the flag, save.
  Link("O002.On Message Dimissed", "N001.In");
  Link("N001.Out", "N007.In");
  Link("O004", "N007.Target");
  Link("N007.Out", "N010.In");
  Link("N010.Out", "N008.In");
}

JPN_FinalItem_Component::JPN_FinalItem_Component()
    : engine::GraphComponent(std::make_unique<JPN_FinalItem>()) {}

}  // namespace cindral::levels
