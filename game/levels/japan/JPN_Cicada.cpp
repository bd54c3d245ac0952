#include "game/levels/japan/JPN_Cicada.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "game/levels/CrossAreaData.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"

namespace cindral::levels {

using engine::VariantList;

JPN_Cicada::JPN_Cicada() {
  // The inventory manager's object in two variables, one per examine-exit call.
  Bind("O001", kInventoryHost).Kind("InventoryManager");
  // Its unsolve and locked touch are heard and lead nowhere.
  Bind("O002", kPuzzle).Events<PuzzleItem>().Kind("PuzzleItemButton");
  Bind("O003", kAnimated).Kind("Animation");
  // The garden's hint object: it lives in the garden's scene and is found only while that is
  // loaded; otherwise the hint is reached by its scene and name.
  Bind("O004", kGardenFinalItemHint).InAnotherScene();
  Bind("O005", kCameraPoint);
  Bind("O006", kPoseTaker);
  Bind("O007", kPoseGiver);
  Bind("O008", kInventoryHost);

  Node<SetInventoryItemStateNode>("N001")
      .Set("Target", VariantList{kGardenHouseItem})
      .Set("New State", kNewState);
  Node<WaitNode>("N002")
      .Set("Duration", kPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<SetHintAvailableNode>("N003")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string(kGardenFinalItemHintScene))
      .Set("Cross Scene: Target Name", VariantList{kGardenFinalItemHint})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N004")
      .Set("With Checkpoint", kCheckpoint)
      .Set("Plus Dev Save", false);
  Node<PlaySavedAnimationNode>("N005")
      .Set("Animation", kClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  // A missing camera point ends the run here, the examine view still closed to the player: the
  // level must provide it.
  Node<AnimateToPointWithinFaceNode>("N006")
      .Set("Speed Factor", kCameraSpeed)
      .Needs("Target Transform");
  Node<CopyTransformNode>("N007").Set("Copy local space (world if false)", true);
  Node<SetHintSetNode>("N008")
      .Set("Set", kHintSet)
      .Set("Cross Scene: Scene Name", std::string(kGardenFinalItemHintScene))
      .Set("Cross Scene: Target Name", VariantList{kGardenFinalItemHint})
      .Set("Reset Hint Timer", true);
  auto exit_allowed = [this](const char* label, const char* binding, bool allowed) {
    Method<InventoryManager>(label, binding,
                             [](InventoryManager& inventory, const engine::SocketValues& s) {
                               inventory.SetExamineExitAllowed(s.Bool(0));
                             })
        .Set("Allowed", allowed);
  };
  exit_allowed("M001", "O001", false);
  exit_allowed("M002", "O008", true);

  // Solved: no exit, the pose, the pause.
  Link("O002.On Solved", "M001.In");
  Link("M001.Out", "N007.In");
  Link("O007", "N007.Source");
  Link("O006", "N007.Dest");
  Link("N007.Out", "N002.In");
  // The pause over: the camera, then the clip once it has arrived.
  Link("N002.After Delay", "N006.In");
  Link("O005", "N006.Target Transform");
  Link("N006.Finished", "N005.In");
  Link("O003", "N005.Target");
  // The clip over: the item, the hint and its set, the exit, the save.
  Link("N005.Finished", "N001.In");
  Link("N001.Out", "N003.In");
  Link("O004", "N003.Target");
  Link("N003.Out", "N008.In");
  Link("O004", "N008.Target");
  Link("N008.Out", "M002.In");
  Link("M002.Out", "N004.In");

  UpdateOrder({"N005", "N002"});
}

JPN_Cicada_Component::JPN_Cicada_Component()
    : engine::GraphComponent(std::make_unique<JPN_Cicada>()) {}

}  // namespace cindral::levels
