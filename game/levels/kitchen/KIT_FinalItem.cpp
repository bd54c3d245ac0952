#include "game/levels/kitchen/KIT_FinalItem.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/levels/CrossAreaData.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

KIT_FinalItem::KIT_FinalItem() {
  Var("V001", std::string(kExaminedItem));  // the item the examine view opens on

  Bind("O001", kTrigger).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  // The pickup in two variables: the events' source (its solve, unsolve and locked touch are
  // heard and lead nowhere) and the target the reveal activates.
  Bind("O002", kPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O003", kPickup);
  Bind("O004", kCameraPoint);
  Bind("O005", kReveal).Kind("Animation");
  Bind("O006", kInventoryHost).Kind("InventoryManager");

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
  Node<SaveProgressAndCheckpointNode>("N007")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  Method<InventoryManager>("M001", "O006",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             inventory.ExamineItem(s.Text(0));
                           })
      .Set("Item Name", std::string());

  // The trigger solved: pause, the camera move and the second pause in the same frame (the
  // pause after the move, so that a move without its point ends the reveal), the clip, the
  // pickup.
  Link("O001.On Solved", "N004.In");
  Link("N004.After Delay", "N005.In");
  Link("O004", "N005.Target Transform");
  Link("N005.Out", "N006.In");
  Link("N006.After Delay", "N003.In");
  Link("O005", "N003.Target");
  Link("N003.Finished", "N002.In");
  Link("O003", "N002.Target");

  // The pickup's message dismissed: examine, remove, save.
  Link("O002.On Message Dimissed", "M001.In");
  Link("V001", "M001.Item Name");
  Link("M001.Out", "N001.In");
  Link("N001.Out", "N007.In");
}

KIT_FinalItemComponent::KIT_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<KIT_FinalItem>()) {}

}  // namespace cindral::levels
