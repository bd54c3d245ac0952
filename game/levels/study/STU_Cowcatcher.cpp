/*
 * Builds a small graph in its constructor: a variable, three object bindings, four nodes and a
 * method step are declared first, then links join them by their label strings. One solve event
 * runs the whole chain in a fixed order, and the component owns the graph.
 */
#include "game/levels/study/STU_Cowcatcher.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/StudyData.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"

namespace cindral::levels {

using engine::VariantList;

STU_Cowcatcher::STU_Cowcatcher() {
  Var("V001", std::string(kItem));

  // Only "On Solved" is listed, so an unsolve has no socket to start from.
  Bind("O001", kPuzzle).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  Bind("O002", kDestination);
  Bind("O003", kSource);

  // Local values are copied as they stand: a source at local (1, 2, 3) under a parent at (5, 5, 5)
  // hands over (1, 2, 3), not (6, 7, 8).
  Node<CopyTransformNode>("N001").Set("Copy local space (world if false)", true);
  Node<SetInventoryItemStateNode>("N002").Set("New State", std::string(kItemState));
  Node<SetHintAvailableNode>("N003")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string(kStudyScene))
      .Set("Cross Scene: Target Name", VariantList{kHintTarget})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N004")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  Method<TouchInterface>("M001", "O001",
                         [](TouchInterface& touch, const engine::SocketValues&) {
                           touch.CancelAllTouches();
                         });

  // Solved: the finger let go first, then the placement, the item's state, the hint, save.
  Link("O001.On Solved", "M001.In");
  Link("M001.Out", "N001.In");
  // A label without a socket passes the bound object itself.
  Link("O003", "N001.Source");
  Link("O002", "N001.Dest");
  Link("N001.Out", "N002.In");
  Link("V001", "N002.Target");
  Link("N002.Out", "N003.In");
  Link("N003.Out", "N004.In");
}

STU_CowcatcherComponent::STU_CowcatcherComponent()
    : engine::GraphComponent(std::make_unique<STU_Cowcatcher>()) {}

}  // namespace cindral::levels
