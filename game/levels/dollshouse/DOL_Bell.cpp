/*
 * Declares the bell's whole graph in its constructor: variables, object bindings, nodes and method
 * steps come first, and the links then join them by name. Three events start its chains: the bell
 * solved, the next item solved, and a touch ending on the bell. The first chain leads to the
 * second only through the next item, which it activates and the player then solves. The touch
 * chain stands apart and keeps its state in the two variables.
 */
#include "game/levels/dollshouse/DOL_Bell.h"

#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareFloatNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;

DOL_Bell::DOL_Bell() {
  Var("V001", 0.0f);   // spin angle: the bell's last read total angle
  Var("V002", false);  // spin given

  // The bell in four variables, the next item in two, each with its own change detection.
  Bind("O001", kBell).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemRotatable");
  Bind("O002", kBell);
  Bind("O003", kBell).Events<TouchInterface>().Kind("PuzzleItemRotatable");
  Bind("O004", kBell);
  Bind("O005", kNextItem).Kind("PuzzleItemButton");
  Bind("O006", kNextItem).Events<PuzzleItemSolvedEvent>();
  Bind("O007", kMarker);
  Bind("O008", kPlaced);

  Node<PlaySavedAnimationNode>("N001")
      .Set("Animation", kClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<WaitNode>("N002").Set("Duration", 0.2f).Set("Single Frame", false).Set("Block Input", true);
  Node<SetPuzzleStateNode>("N003").Set("State", 2);
  Node<SetInventoryItemStateNode>("N004")
      .Set("Target", VariantList{kItemName})
      .Set("New State", kItemState);
  // Local values are copied, so the object lands on the marker only where the two parents' frames
  // agree.
  Node<CopyTransformNode>("N005").Set("Copy local space (world if false)", true);
  Node<SaveProgressAndCheckpointNode>("N006").Set("Checkpoint Name", kCheckpoint);
  Node<engine::CompareFloatNode>("N007").Set("B", kSpinBelow);
  Node<engine::CompareBoolNode>("N008");
  Node<engine::SetBoolNode>("N009");
  Node<WaitNode>("N010").Set("Duration", 0.1f).Set("Single Frame", false).Set("Block Input", true);
  Node<SetHintAvailableNode>("N011")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", kHintScene)
      .Set("Cross Scene: Target Name", VariantList{kHintTarget})
      .Set("Reset Hint Timer", true);
  Method<PuzzleItemRotatable>("M001", "O003", [](PuzzleItemRotatable& bell, const SocketValues&) {
    return bell.TotalAngle();
  });
  // Float(0) is the step's first input, the Velocity set below to 75.
  Method<PuzzleItemRotatable>("M002", "O004", [](PuzzleItemRotatable& bell, const SocketValues& s) {
    bell.SetAngularVelocity(s.Float(0));
  }).Set("Velocity", kSpinVelocity);

  // The bell solved: a pause, the ring, then the next item.
  Link("O001.On Solved", "N002.In");
  Link("N002.After Delay", "N001.In");
  Link("O002", "N001.Target");
  // Waits for the clip's end, so the next item cannot be activated while the bell still rings.
  Link("N001.Finished", "N003.In");
  Link("O005", "N003.Target");

  // The next item solved.
  Link("O006.On Solved", "N004.In");
  Link("N004.Out", "N005.In");
  Link("O007", "N005.Source");
  Link("O008", "N005.Dest");
  Link("N005.Out", "N011.In");
  // The checkpoint closes the chain, after the item's state, the placement and the hint are set.
  Link("N011.Out", "N006.In");

  // A touch on the bell ends: one push while it has hardly turned.
  Link("O003.Touch End", "M001");
  // The angle passes through V001, so a read that fails leaves the last value, 0 at first, for the
  // comparison.
  Link("M001.Result", "V001");
  Link("M001.Out", "N007.In");
  Link("V001", "N007.A");
  // Only Less leads on: 4.9 passes, 5 stops here with V002 still false, so a later touch can earn
  // the push. The angle is signed, and -30 passes too.
  Link("N007.Less", "N008.In");
  Link("V002", "N008.Bool");
  // V002 is set before the pause, so another touch ending meanwhile finds it true and goes no
  // further. Nothing in the graph sets it back.
  Link("N008.False", "N009.Set True");
  Link("N009.Target", "V002");
  Link("N009.Out", "N010.In");
  Link("N010.After Delay", "M002");
}

}  // namespace cindral::levels
