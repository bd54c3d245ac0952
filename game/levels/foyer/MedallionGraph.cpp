/*
 * Declares a graph of four nodes from six names: the puzzle's solve enters N001 and each node's
 * Out starts the next, so the save comes after the three changes.
 */
#include "game/levels/foyer/MedallionGraph.h"

#include "engine/base/Variant.h"
#include "game/levels/foyer/FoyerData.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

MedallionGraph::MedallionGraph(const Names& names) {
  Bind("O001", names.puzzle).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  Bind("O002", names.moved);
  Bind("O003", names.place);

  Node<SetInventoryItemStateNode>("N001")
      .Set("Target", VariantList{names.item})
      .Set("New State", kMedallionFittedState);
  // The socket is given by scene and name, not bound like the other objects, so the foyer need not
  // be loaded.
  Node<SetPuzzleStateNode>("N002")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", kFoyerScene)
      .Set("Cross Scene: Target Name", VariantList{names.socket});
  Node<CopyTransformNode>("N003").Set("Copy local space (world if false)", true);
  Node<SaveProgressAndCheckpointNode>("N004")
      .Set("Checkpoint Name", names.checkpoint)
      .Set("Plus Dev Save", false);

  Link("O001.On Solved", "N001.In");
  Link("N001.Out", "N002.In");
  Link("N002.Out", "N003.In");
  // These two links carry objects, not control: the marker is the source and the disc the
  // destination. Swapped, they would move the marker.
  Link("O003", "N003.Source");
  Link("O002", "N003.Dest");
  Link("N003.Out", "N004.In");
}

}  // namespace cindral::levels
