#include "game/levels/garden/GAR_FinalItem.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

GAR_FinalItem::GAR_FinalItem() {
  Bind("O001", kInventoryHost).Kind("InventoryManager");
  Bind("O002", kReveal).Kind("Animation");
  // Only the trigger's solve is heard.
  Bind("O003", kTrigger).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  // The pickup in two variables: the target the reveal activates, and the events' source (its
  // own solve, unsolve and locked touch are heard and lead nowhere).
  Bind("O004_1", kPickup);
  Bind("O004_2", kPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O005", kCameraPoint);

  Node<RemoveInventoryItemsNode>("N001").Set("Target", VariantList{kRemovedItem});
  Node<SetPuzzleStateNode>("N002")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<PlaySavedAnimationNode>("N003")
      .Set("Animation", kRevealClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<WaitNode>("N004")
      .Set("Duration", kFirstPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<AnimateToPointWithinFaceNode>("N005").Set("Speed Factor", kCameraSpeed);
  Node<WaitNode>("N006")
      .Set("Duration", kSecondPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<SetHintAvailableNode>("N007")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string(kHintScene))
      .Set("Cross Scene: Target Name", VariantList{kHintName})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N008")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  Method<InventoryManager>("M001", "O001",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             inventory.ExamineItem(s.Text(0));
                           })
      .Set("Item Name", kExaminedItem);

  // The trigger solved: pause, then the camera move and the second pause in the same frame,
  // the clip, the pickup.
  Link("O003.On Solved", "N004.In");
  Link("N004.After Delay", "N005.In");
  Link("O005", "N005.Target Transform");
  Link("N005.Out", "N006.In");
  Link("N006.After Delay", "N003.In");
  Link("O002", "N003.Target");
  Link("N003.Finished", "N002.In");
  Link("O004_1", "N002.Target");

  // The pickup's message dismissed: examine, remove, hint, save.
  Link("O004_2.On Message Dimissed", "M001.In");
  Link("M001.Out", "N001.In");
  Link("N001.Out", "N007.In");
  Link("N007.Out", "N008.In");
}

GAR_FinalItemComponent::GAR_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<GAR_FinalItem>()) {}

}  // namespace cindral::levels
