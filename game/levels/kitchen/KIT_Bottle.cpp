#include "game/levels/kitchen/KIT_Bottle.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/core/CindralController.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

KIT_Bottle::KIT_Bottle() {
  Var("V001", std::string(kReward));  // the item the examine view opens on

  Bind("O001", kFirstItem).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  // The second item in two variables: the first chain's target, and the events' source that
  // the second chain hides.
  Bind("O002", kSecondItem).Kind("PuzzleItemButton");
  Bind("O003", kSecondItem).Events<PuzzleItemSolvedEvent>({"On Solved"});
  Bind("O004", kReward);
  Bind("O005", LevelSkeleton::kControllerObject);

  Node<ToggleVisibilityNode>("N001");
  Node<SetPuzzleStateNode>("N002")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<AddToInventoryNode>("N003")
      .Set("Target", VariantList{kReward})
      .Set("Suppress Message", false);
  Node<RemoveInventoryItemsNode>("N004").Set("Target", VariantList{kSpentItem});
  Node<ToggleVisibilityNode>("N005");
  Node<SetPuzzleStateNode>("N006")
      .Set("State", 0)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<SetHintAvailableNode>("N007")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", kKitchenScene)
      .Set("Cross Scene: Target Name", VariantList{kHintTarget})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N008")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  Method<CindralController>("M001", "O005",
                            [](CindralController& controller, const engine::SocketValues& s) {
                              controller.ExamineInventoryItem(s.Text(0));
                            })
      .Set("Item Name", std::string());

  // The first item solved: hidden, and the second woken.
  Link("O001.On Solved", "N001.Turn Off");
  Link("O001", "N001.Target");
  Link("N001.Out", "N002.In");
  Link("O002", "N002.Target");

  // The second item solved: hidden, and the reward given with its message.
  Link("O003.On Solved", "N005.Turn Off");
  Link("O003", "N005.Target");
  Link("N005.Out", "N003.In");

  // The message dismissed: examine, remove, disable, hint, save.
  Link("N003.On Dismissed", "M001.In");
  Link("V001", "M001.Item Name");
  Link("M001.Out", "N004.In");
  Link("N004.Out", "N006.In");
  Link("O004", "N006.Target");
  Link("N006.Out", "N007.In");
  Link("N007.Out", "N008.In");
}

KIT_BottleComponent::KIT_BottleComponent()
    : engine::GraphComponent(std::make_unique<KIT_Bottle>()) {}

}  // namespace cindral::levels
