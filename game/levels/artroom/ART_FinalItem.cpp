#include "game/levels/artroom/ART_FinalItem.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

ART_FinalItem::ART_FinalItem() {
  Bind("O001", kArtRoomInventoryHost).Kind("InventoryManager");
  Bind("O002", kReveal).Kind("Animation");
  Bind("O003", kArtRoomFinalPuzzle).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O004", kCameraPoint);
  // The pickup in two variables, each with its own lookup: a target, and the events' source,
  // whose solve, unsolve and locked touch are heard and lead nowhere.
  Bind("O005", kArtRoomFinalItem);
  Bind("O006", kArtRoomFinalItem).Events<InventoryItemPickup>().Kind("InventoryItemPickup");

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
  Method<InventoryManager>("M001", "O001",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             inventory.ExamineItem(s.Text(0));
                           })
      .Set("Item Name", kArtRoomFinalItem);

  // The message dismissed: examine, then remove.
  Link("O006.On Message Dimissed", "M001.In");
  Link("M001.Out", "N001.In");

  // The puzzle solved: pause, camera move with the second pause beside it, the clip, the pickup.
  Link("O003.On Solved", "N004.In");
  Link("N004.After Delay", "N005.In");
  Link("O004", "N005.Target Transform");
  Link("N005.Out", "N006.In");
  Link("N006.After Delay", "N003.In");
  Link("O002", "N003.Target");
  Link("N003.Finished", "N002.In");
  Link("O005", "N002.Target");
}

ART_FinalItemComponent::ART_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<ART_FinalItem>()) {}

void ART_FinalItemComponent::OnApplicationQuit() {}

}  // namespace cindral::levels
