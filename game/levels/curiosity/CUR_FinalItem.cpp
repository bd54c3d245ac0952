#include "game/levels/curiosity/CUR_FinalItem.h"

#include <memory>

#include "engine/base/Variant.h"
#include "game/levels/curiosity/CuriosityData.h"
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

CUR_FinalItem::CUR_FinalItem() {
  Bind("O001", kCuriosityInventoryHost).Kind("InventoryManager");
  Bind("O002", kReveal).Kind("Animation");
  // Only the solve is heard; the lock's unsolve is no trigger here.
  Bind("O003", kLock).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  Bind("O004", kCameraPoint);
  Bind("O005", kPickup);
  // The pickup's own solve, unsolve and locked touch are heard and lead nowhere.
  Bind("O006", kPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");

  Node<RemoveInventoryItemsNode>("N001").Set("Target", VariantList{kRemovedItem});
  Node<SetPuzzleStateNode>("N002").Set("State", 2);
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
  Node<AnimateToPointWithinFaceNode>("N005").Set("Speed Factor", kCameraSpeed);
  Node<WaitNode>("N006")
      .Set("Duration", kSecondPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<SaveProgressAndCheckpointNode>("N007")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  Method<InventoryManager>("M001", "O001",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             inventory.ExamineItem(s.Text(0));
                           })
      .Set("Item Name", kExaminedItem);

  // The lock solved: pause, camera move with the second pause beside it, the clip, the pickup.
  Link("O003.On Solved", "N004.In");
  Link("N004.After Delay", "N005.In");
  Link("O004", "N005.Target Transform");
  Link("N005.Out", "N006.In");
  Link("N006.After Delay", "N003.In");
  Link("O002", "N003.Target");
  Link("N003.Finished", "N002.In");
  Link("O005", "N002.Target");

  // The pickup's message dismissed: examine, remove, save.
  Link("O006.On Message Dimissed", "M001.In");
  Link("M001.Out", "N001.In");
  Link("N001.Out", "N007.In");
}

CUR_FinalItemComponent::CUR_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<CUR_FinalItem>()) {}

}  // namespace cindral::levels
