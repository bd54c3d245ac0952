/*
 * Builds the inro's two-stage sequence as a graph: nodes and calls are declared first, then linked
 * by label. Solving the first puzzle plays a camera move and a clip, then changes the six pieces
 * and offers the second puzzle's hint. Solving the second locks the examine view, releases the
 * three sliders one after another and plays the second clip, then updates the inventory item,
 * hints at the shelves, unlocks the view and saves. Links name their ends as text, so a renamed
 * label must be changed in both places.
 */
#include "game/levels/japan/JPN_Inro.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/SetFloatNode.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JPN_DragonData.h"
#include "game/levels/japan/JPN_ShelvesData.h"
#include "game/levels/japan/JapanData.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

namespace {

// The six inner pieces' bindings, sliders first.
constexpr const char* kPieceBindings[6] = {"O004", "O005", "O006", "O007", "O008", "O009"};

}  // namespace

JPN_Inro::JPN_Inro() {
  // One variable feeds all three speed nodes, N009 to N011, so the sliders share a single release
  // speed.
  Var("V001", kSliderSpeed);

  Bind("O001", kInro).Kind("Animation");
  // Both puzzles' unsolves are heard and lead nowhere.
  Bind("O002", kFirstPuzzle).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O003", kSecondPuzzle).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  // Sliders take O004 to O006 and the other pieces O007 to O009; the touch calls and speed
  // properties below rely on the sliders being the first three.
  for (int k = 0; k < 3; ++k)
    Bind(kPieceBindings[k], kSliders[k]).Kind("PuzzleItemCollidingSlider");
  for (int k = 0; k < 3; ++k) Bind(kPieceBindings[3 + k], kPieces[k]).Kind("PuzzleItemButton");
  Bind("O010", kCameraPoints[0]);
  Bind("O011", kCameraPoints[1]);
  // The inventory manager's object in two variables, one per examine-exit call.
  Bind("O012", kInventoryHost).Kind("InventoryManager");
  Bind("O013", kInventoryHost);

  // Input stays blocked for the length of every pause in both stages.
  auto wait = [this](const char* label, float seconds) {
    Node<WaitNode>(label)
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", true);
  };
  // A missing camera point ends its stage there: the level must hold both.
  auto camera = [this](const char* label) {
    Node<AnimateToPointWithinFaceNode>(label)
        .Set("Speed Factor", kCameraSpeed)
        .Needs("Target Transform");
  };
  auto clip = [this](const char* label, const char* name) {
    Node<PlaySavedAnimationNode>(label)
        .Set("Animation", name)
        .Set("Speed Factor", 1.0f)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", true)
        .Set("Should Save", true);
  };
  // Used once per stage with a different state; the pieces themselves arrive through the Target
  // links.
  auto pieces = [this](const char* label, int state) {
    Node<SetPuzzleStateNode>(label)
        .Set("State", state)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
  };
  // Stage 1.
  wait("N001", kFirstPause);
  camera("N002");
  clip("N003", kFirstClip);
  pieces("N004", 2);
  Node<SetHintAvailableNode>("N005")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{})
      .Set("Reset Hint Timer", true);
  // Stage 2.
  wait("N006", kReleasePauses[0]);
  wait("N007", kReleasePauses[1]);
  wait("N008", kReleasePauses[2]);
  // These get both value and target from links. Each target is a slider's speed property, so
  // running the node sets that slider's speed.
  Node<engine::SetFloatNode>("N009");
  Node<engine::SetFloatNode>("N010");
  Node<engine::SetFloatNode>("N011");
  wait("N012", kSecondPause);
  camera("N013");
  clip("N014", kSecondClip);
  pieces("N015", 0);
  // Finds the item by name, not through a binding. The state is the dragon data's constant, so a
  // change there also changes what is written here.
  Node<SetInventoryItemStateNode>("N016")
      .Set("Target", VariantList{kInro})
      .Set("New State", dragon::kReceiverBState);
  // The target lies among the shelves' objects, so it is given by scene and name, where N005 takes
  // its target from a link.
  Node<SetHintAvailableNode>("N017")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string(kJapanScene))
      .Set("Cross Scene: Target Name", VariantList{shelves::kObjects[1].name})
      .Set("Reset Hint Timer", true);
  Node<SaveProgressAndCheckpointNode>("N018")
      .Set("With Checkpoint", kCheckpoint)
      .Set("Plus Dev Save", false);

  auto exit_allowed = [this](const char* label, const char* binding, bool allowed) {
    Method<InventoryManager>(label, binding,
                             [](InventoryManager& inventory, const engine::SocketValues& s) {
                               // Socket 0 is "Allowed", the value set on the node just below.
                               inventory.SetExamineExitAllowed(s.Bool(0));
                             })
        .Set("Allowed", allowed);
  };
  exit_allowed("M001", "O012", false);
  // The digit comes from k: M002 acts on O004, M003 on O005 and M004 on O006.
  for (int k = 0; k < 3; ++k)
    Method<TouchInterface>(
        std::string("M00") + static_cast<char>('2' + k), kPieceBindings[k],
        [](TouchInterface& touch, const engine::SocketValues&) { touch.CancelAllTouches(); });
  exit_allowed("M005", "O013", true);
  // P001 to P003 stand for the speeds of O004 to O006, each with a getter and a setter so that a
  // node can write to it through a link.
  for (int k = 0; k < 3; ++k)
    Property<PuzzleItemCollidingSlider, float>(
        std::string("P00") + static_cast<char>('1' + k), kPieceBindings[k],
        &PuzzleItemCollidingSlider::AutoMoveSpeed, &PuzzleItemCollidingSlider::SetAutoMoveSpeed);

  // Stage 1: the pause, then the camera and the clip; the clip over, the pieces and the hint.
  Link("O002.On Solved", "N001.In");
  Link("N001.After Delay", "N002.In");
  Link("O010", "N002.Target Transform");
  Link("N002.Out", "N003.In");
  Link("O001", "N003.Target");
  // Leaves from Finished, not Out, so the pieces change only once the clip is over.
  Link("N003.Finished", "N004.In");
  for (const char* piece : kPieceBindings) Link(piece, "N004.Target");
  Link("N004.Out", "N005.In");
  Link("O003", "N005.Target");

  // Stage 2: no exit, the sliders' touches cancelled, then the releases, slider 3 first.
  Link("O003.On Solved", "M001.In");
  Link("M001.Out", "M002.In");
  Link("M002.Out", "M003.In");
  Link("M003.Out", "M004.In");
  Link("M004.Out", "N006.In");
  Link("N006.After Delay", "N009.In");
  Link("V001", "N009.Value");
  // The numbers run backwards: N009 writes P003, which is O006, the third slider; N010 then writes
  // P002 and N011 P001. The pauses add up, so the first slider moves after all three.
  Link("N009.Target", "P003");
  Link("N009.Out", "N007.In");
  Link("N007.After Delay", "N010.In");
  Link("V001", "N010.Value");
  Link("N010.Target", "P002");
  Link("N010.Out", "N008.In");
  Link("N008.After Delay", "N011.In");
  Link("V001", "N011.Value");
  Link("N011.Target", "P001");
  Link("N011.Out", "N012.In");
  Link("N012.After Delay", "N013.In");
  // Without this camera point the stage ends here: M005 and N018 are not reached, and the examine
  // exit stays as M001 left it.
  Link("O011", "N013.Target Transform");
  Link("N013.Out", "N014.In");
  Link("O001", "N014.Target");
  // The second clip over: the pieces off, the item, the shelves' hint, the exit, the save.
  Link("N014.Finished", "N015.In");
  for (const char* piece : kPieceBindings) Link(piece, "N015.Target");
  Link("N015.Out", "N016.In");
  Link("N016.Out", "N017.In");
  Link("N017.Out", "M005.In");
  // The save comes last, after the pieces, the item, the hint and the exit have been set.
  Link("M005.Out", "N018.In");
}

JPN_Inro_Component::JPN_Inro_Component() : engine::GraphComponent(std::make_unique<JPN_Inro>()) {}

}  // namespace cindral::levels
