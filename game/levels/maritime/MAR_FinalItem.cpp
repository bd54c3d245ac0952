#include "game/levels/maritime/MAR_FinalItem.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

MAR_FinalItem::MAR_FinalItem() {
  using namespace maritime;
  Bind("O001", kInventoryHost).Kind("InventoryManager");
  Bind("O002", kReveal).Kind("Animation");
  Bind("O003", kCameraPoint);
  Bind("O004", kMechanism).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  // The pickup in two variables: the target the reveal wakes and the events' source (its
  // unsolve and locked touch are heard and lead nowhere).
  Bind("O005", kPickup);
  Bind("O006", kPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");

  Node<WaitNode>("N001")
      .Set("Duration", kFirstPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<AnimateToPointWithinFaceNode>("N002")
      .Set("Speed Factor", kCameraSpeed)
      .Needs("Target Transform");
  Node<WaitNode>("N003")
      .Set("Duration", kSecondPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<PlaySavedAnimationNode>("N004")
      .Set("Animation", kFinalItemRevealClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<SetPuzzleStateNode>("N005")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<RemoveInventoryItemsNode>("N006").Set("Target", VariantList{kSpentItem});
  for (int k = 0; k < 2; ++k)
    Node<SetHintAvailableNode>(k == 0 ? "N007" : "N008")
        .Set("Available", true)
        .Set("Cross Scene: Scene Name", std::string(kFinalItemHintScene))
        .Set("Cross Scene: Target Name", VariantList{kFinalItemHintTargets[k]})
        .Set("Reset Hint Timer", true);
  for (int k = 0; k < 2; ++k)
    Node<SetBlackboardBoolNode>(k == 0 ? "N009" : "N010")
        .Set("Object Name Reference", std::string(kFinalItemBlackboardObject))
        .Set("Variable Name", std::string(kFinalItemBlackboardVariable))
        .Set("Value", k == 1);
  Node<SaveProgressAndCheckpointNode>("N011")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  Method<InventoryManager>("M001", "O001",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             inventory.ExamineItem(s.Text(0));
                           })
      .Set("Item Name", std::string(kFinalItemExamined));

  // The mechanism solved: pause, the camera move and the second pause in the same frame (the
  // pause after the move, so that a move without its point ends the reveal), the clip, the
  // pickup.
  Link("O004.On Solved", "N001.In");
  Link("N001.After Delay", "N002.In");
  Link("O003", "N002.Target Transform");
  Link("N002.Out", "N003.In");
  Link("N003.After Delay", "N004.In");
  Link("O002", "N004.Target");
  Link("N004.Finished", "N005.In");
  Link("O005", "N005.Target");

  // Taken: the flag false.
  Link("O006.On Solved", "N009.In");

  // The message dismissed: examine, remove, two hints, the flag true, save.
  Link("O006.On Message Dimissed", "M001.In");
  Link("M001.Out", "N006.In");
  Link("N006.Out", "N007.In");
  Link("N007.Out", "N008.In");
  Link("N008.Out", "N010.In");
  Link("N010.Out", "N011.In");
}

MAR_FinalItemComponent::MAR_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<MAR_FinalItem>()) {}

}  // namespace cindral::levels
