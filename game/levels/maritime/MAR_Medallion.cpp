/*
 * Builds the medallion's graph entirely in the constructor: scene objects are bound by name, nodes
 * and method steps get their fixed settings, and links join them. Three kinds of event then drive
 * it: the opening's solve, the pickup's take and dismissed message, and a placement's solve. No
 * variable is declared, so a repeated event simply runs its chain again. The component only hands
 * a new graph to its base.
 */
#include "game/levels/maritime/MAR_Medallion.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

namespace {
// Parallel to kPlacements: index k binds label k to object k, and the same labels are walked again
// for the links, so both arrays must keep the same length and order.
constexpr const char* kPlacementLabels[4] = {"O007", "O008", "O009", "O010"};
}  // namespace

MAR_Medallion::MAR_Medallion() {
  using namespace maritime;
  Bind("O001", kOpening)
      .Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"})
      .Kind("PuzzleItemButton");
  // The pickup in two variables: the events' source and the target the opening wakes.
  Bind("O002", kPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O003", kPickup);
  Bind("O004", kMedallionHintObject).Kind("HintLink");
  Bind("O005", kPlaceSource);
  Bind("O006", kPlaceTarget);
  for (int k = 0; k < 4; ++k)
    Bind(kPlacementLabels[k], kPlacements[k])
        .Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"})
        .Kind("PuzzleItemButton");
  // The inventory object in two variables, one per method step.
  Bind("O011", kInventoryHost).Kind("InventoryManager");
  Bind("O012", kInventoryHost);

  Node<SetPuzzleStateNode>("N001")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<SetInventoryItemStateNode>("N002")
      .Set("Target", VariantList{kMedallionItem})
      .Set("New State", kMedallionItemState);
  Node<SetHintAvailableNode>("N003")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N004")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  // The local pose is copied, so a mark at local (1, 2, 3) under a parent at x 10 gives the seat
  // (1, 2, 3) and not (11, 2, 3).
  Node<CopyTransformNode>("N005").Set("Copy local space (world if false)", true);
  Method<InventoryManager>("M001", "O011",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             inventory.ExamineItem(s.Text(0));
                           })
      .Set("Item Name", std::string(kMedallionExamined));
  Method<InventoryManager>("M002", "O012",
                           [](InventoryManager& inventory, const engine::SocketValues&) {
                             inventory.RefreshHeldItemInstances();
                           });

  Link("O001.On Solved", "N001.In");
  Link("O003", "N001.Target");

  Link("O002.On Solved", "M002.In");

  Link("O002.On Message Dimissed", "M001.In");
  // The order matters: a missing inventory object stops the chain at M001, so the state, the hint
  // and the save do not follow. The save comes last, after the item's state and the hint have been
  // written.
  Link("M001.Out", "N002.In");
  Link("N002.Out", "N003.In");
  Link("O004", "N003.Target");
  Link("N003.Out", "N004.In");

  // Four events share one input with no gate between them, so the placements may be solved in any
  // order.
  for (const char* placement : kPlacementLabels)
    Link(std::string(placement) + ".On Solved", "N005.In");
  Link("O005", "N005.Source");
  Link("O006", "N005.Dest");
}

MAR_MedallionComponent::MAR_MedallionComponent()
    : engine::GraphComponent(std::make_unique<MAR_Medallion>()) {}

}  // namespace cindral::levels
