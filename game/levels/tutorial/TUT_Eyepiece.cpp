#include "game/levels/tutorial/TUT_Eyepiece.h"

#include <memory>

#include "engine/base/Variant.h"
#include "game/camera/Face.h"
#include "game/levels/tutorial/TutorialText.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/FlashHudNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowTextNode.h"

namespace cindral::levels {

using engine::VariantList;

TUT_Eyepiece::TUT_Eyepiece() {
  // A host without its inventory, or none at all, only skips the permission.
  MethodsSkipMissingObjects();

  // Bindings, in hook-up order.
  Bind("V001", kInventoryHost).Kind("InventoryManager");
  Bind("V002", kItem).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("V003", kAnimated).Kind("Animation");
  Bind("V004", kItem);
  Bind("V005", kFace).Events<Face>();
  Bind("V006", kCameraPoint).Parent(kFace);

  Node<SetPuzzleStateNode>("N001").Set("State", 2);
  Node<WaitNode>("N002").Set("Duration", 0.1f).Set("Single Frame", false).Set("Block Input", true);
  Node<PlaySavedAnimationNode>("N003")
      .Set("Animation", kClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", false);
  Node<WaitNode>("N004").Set("Duration", 0.5f).Set("Single Frame", false).Set("Block Input", true);
  Node<AnimateToPointWithinFaceNode>("N005").Set("Speed Factor", 0.6f);
  Node<ShowTextNode>("N006").Set("Override default duration", true).Set("Duration", 0.0f);
  Node<ShowTextNode>("N007")
      .Set("Text", VariantList{kLine})
      .Set("Title", VariantList{kTutorialLineTitle})
      .Set("Randomise", false)
      .Set("Override default duration", true)
      .Set("Duration", 0.0f);
  Method<InventoryManager>("M001", "V001",
                           [](InventoryManager& inventory, const engine::SocketValues&) {
                             inventory.SetExamineExitAllowed(true);
                           });
  Node<FlashHudNode>("N008")
      .Set("Item Name", std::string())
      .Set("InvBack", true)
      .Set("Goggles", false)
      .Set("Lens", std::string())
      .Set("Hints", false)
      .Set("Exit Level Button", false);

  // The face in focus makes the item usable.
  Link("V005.On Focused", "N001.In");
  Link("V004", "N001.Target");
  // The solve: a pause, the clip, a pause, the camera move (clip and move run side by side).
  Link("V002.On Solved", "N002.In");
  Link("N002.After Delay", "N003.In");
  Link("V003", "N003.Target");
  Link("N003.Out", "N004.In");
  Link("N004.After Delay", "N005.In");
  Link("V006", "N005.Target Transform");
  // The clip ended: the line, leaving the examine view allowed, the back button flashed.
  Link("N003.Finished", "N006.In");
  Link("N006.Out", "N007.In");
  Link("N007.Out", "M001.In");
  Link("M001.Out", "N008.In");
}

TUT_EyepieceComponent::TUT_EyepieceComponent()
    : engine::GraphComponent(std::make_unique<TUT_Eyepiece>()) {}

}  // namespace cindral::levels
