#include "game/levels/study/STU_FinalItem.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/study/StudyData.h"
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

STU_FinalItem::STU_FinalItem() {
  Bind("O001", kInventoryHost).Kind("InventoryManager");
  Bind("O002", kReveal).Kind("Animation");
  Bind("O003", kTrigger).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  Bind("O004", kCameraPoint);
  // The pickup in two variables: the target the reveal activates, and the events' source (only
  // its locked touch leads somewhere).
  Bind("O005", kPickup);
  Bind("O006", kPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");

  Node<RemoveInventoryItemsNode>("N001").Set("Target", VariantList{kStudyPickup});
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
  Node<AnimateToPointWithinFaceNode>("N005").Set("Speed Factor", kCameraSpeed);
  Node<WaitNode>("N006")
      .Set("Duration", kSecondPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<SetHintAvailableNode>("N007")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string(kHintScene))
      .Set("Cross Scene: Target Name", VariantList{kHintTarget})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N008")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  Method<InventoryManager>("M001", "O001",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             inventory.ExamineItem(s.Text(0));
                           })
      .Set("Item Name", std::string(kExaminedItem));

  // A touch on the locked pickup: the pause, then the camera move and the second pause side by
  // side, the clip, the pickup.
  Link("O006.LockedTouch", "N004.In");
  Link("N004.After Delay", "N005.In");
  Link("O004", "N005.Target Transform");
  Link("N004.After Delay", "N006.In");
  Link("N006.After Delay", "N003.In");
  Link("O002", "N003.Target");
  Link("N003.Finished", "N002.In");
  Link("O005", "N002.Target");

  // The trigger solved: examine, remove, the hint, save.
  Link("O003.On Solved", "M001.In");
  Link("M001.Out", "N001.In");
  Link("N001.Out", "N007.In");
  Link("N007.Out", "N008.In");
}

STU_FinalItemComponent::STU_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<STU_FinalItem>()) {}

}  // namespace cindral::levels
