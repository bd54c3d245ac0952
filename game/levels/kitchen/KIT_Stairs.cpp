/*
 * Builds the stairs' graph in one constructor: variables, bindings, nodes and method steps are
 * declared first, then joined by links between their string labels. Control enters at the solved
 * events of O002, O003 and O004 and follows each stage's links to a checkpoint node, with pauses,
 * clips and the camera move handing it on later through After Delay or Finished. Clips travel
 * beside it through V001 to V003, each written by a read step just before the player that takes
 * it. The stages share the animator O014, and the first two share the moved object O009.
 */
#include "game/levels/kitchen/KIT_Stairs.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Variant.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/save/ComponentEnabledSaver.h"
#include "game/scenefx/animation/AnimationClipHolder.h"
#include "game/scenefx/nodes/PlayAnimationPlayableNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetInventoryItemExtraDescriptionIndexNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;

namespace {

// Socket 0 is the value set as "Allowed", so one function serves both directions: M001 and M002
// pass false, M003 and M004 pass true.
void AllowExit(InventoryManager& inventory, const SocketValues& s) {
  inventory.SetExamineExitAllowed(s.Bool(0));
}
// Socket 0 is "Enabled", which M005 to M008 set to true; no step here switches a saver off again.
void SwitchSaver(ComponentEnabledSaver& saver, const SocketValues& s) { saver.SetEnabled(s.Bool(0)); }
void CancelTouches(TouchInterface& touches, const SocketValues&) { touches.CancelAllTouches(); }
// The returned clip leaves the step through its Result socket, and the links store it in a
// variable for the player that follows.
engine::Object* ReadClip(AnimationClipHolder& holder, const SocketValues&) { return holder.Clip(); }

}  // namespace

KIT_Stairs::KIT_Stairs() {
  // The clips the three reads hand to the clip players.
  Var("V001", static_cast<engine::Object*>(nullptr));
  Var("V002", static_cast<engine::Object*>(nullptr));
  Var("V003", static_cast<engine::Object*>(nullptr));

  // The links below find these objects by label, so a label changed here must be changed there
  // too.
  Bind("O001", kInventoryHost).Kind("InventoryManager");
  Bind("O002", kFirstTrigger).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O003", kSecondTrigger).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  // This trigger is heard through PuzzleItem and the other two through PuzzleItemSolvedEvent, but
  // the links take just On Solved from all three, so an unsolve or a locked touch starts nothing.
  Bind("O004", kThirdTrigger).Events<PuzzleItem>().Kind("PuzzleItemButton");
  Bind("O005", kStageOnePieceA).Kind("PuzzleItem");
  Bind("O006", kStageOnePieceB).Kind("PuzzleItem");
  Bind("O007", kStageTwoPieceA).Kind("PuzzleItem");
  Bind("O008", kStageTwoPieceB).Kind("PuzzleItem");
  Bind("O009", kMoved);
  Bind("O010", kFirstPose);
  Bind("O011", kSecondPose);
  Bind("O012", kCameraPoint);
  Bind("O013", kHatch).Kind("Animation");
  Bind("O014", kFlight).Kind("Animator");
  Bind("O015", kFirstClipHolder).Kind("AnimationClipHolder");
  Bind("O016", kSecondClipHolder).Kind("AnimationClipHolder");
  Bind("O017", kStageOneSound).Kind("AudioEventSource");
  Bind("O018", kStageTwoSound).Kind("AudioEventSource");
  Bind("O019", kStageThreeSound).Kind("AudioEventSource");
  Bind("O020", kLantern);

  // The pauses: the first and second of stage two, stage one's, stage three's.
  for (const char* label : {"N001", "N002", "N003", "N004"})
    Node<WaitNode>(label).Set("Duration", kPause).Set("Single Frame", false).Set("Block Input", true);
  Node<SetPuzzleStateNode>("N005").Set("State", 2);  // stage one's pieces woken
  Node<SetPuzzleStateNode>("N006").Set("State", 2);  // stage two's pieces woken
  Node<SetPuzzleStateNode>("N007").Set("State", 0);  // stage two's pieces retired
  // N008 plays forwards and blocks input, N009 plays forwards without blocking, and N010 at speed
  // -1 runs its clip from the end back to the start.
  for (auto [label, speed, block] : {std::tuple{"N008", 1.0f, true}, std::tuple{"N009", 1.0f, false},
                                     std::tuple{"N010", -1.0f, false}})
    Node<PlayAnimationPlayableNode>(label)
        .Set("Speed Factor", speed)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", block)
        .Set("Should Save", true);
  Node<PlaySavedAnimationNode>("N011")
      .Set("Animation", kHatchClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  // N012 poses the object before stage one's pause; N013 does so in stage two only after the
  // second clip has finished.
  Node<CopyTransformNode>("N012")
      .Set("Copy local space (world if false)", true)
      .Needs("Source")
      .Needs("Dest");
  Node<CopyTransformNode>("N013")
      .Set("Copy local space (world if false)", true)
      .Needs("Source")
      .Needs("Dest");
  Node<AnimateToPointWithinFaceNode>("N014").Set("Speed Factor", 1.0f).Needs("Target Transform");
  Node<PlayAudioEventSourceNode>("N015");
  Node<PlayAudioEventSourceNode>("N016");
  Node<PlayAudioEventSourceNode>("N017");
  // Each stage hints at what comes next: N018 at the second trigger, N019 at the third, N020 at
  // the lantern.
  for (const char* label : {"N018", "N019", "N020"})
    Node<SetHintAvailableNode>(label).Set("Available", true).Set("Reset Hint Timer", true);
  Node<SetInventoryItemStateNode>("N021")
      .Set("Target", VariantList{kLantern})
      .Set("New State", kLanternState);
  Node<SetInventoryItemExtraDescriptionIndexNode>("N022")
      .Set("Target", VariantList{kLantern})
      .Set("Index", 0);
  Node<SaveProgressAndCheckpointNode>("N023").Set("Checkpoint Name", kStageOneCheckpoint);
  Node<SaveProgressAndCheckpointNode>("N024").Set("Checkpoint Name", kStageTwoCheckpoint);
  Node<SaveProgressAndCheckpointNode>("N025").Set("Checkpoint Name", kStageThreeCheckpoint);

  // The examine exit: forbidden by stages two and three, allowed again at their ends.
  Method<InventoryManager>("M001", "O001", AllowExit).Set("Allowed", false);
  // M002 has the same setting as M001 but cannot be merged with it: the Out of one step would then
  // start the continuations of both stage two and stage three.
  Method<InventoryManager>("M002", "O001", AllowExit).Set("Allowed", false);
  Method<InventoryManager>("M003", "O001", AllowExit).Set("Allowed", true);
  Method<InventoryManager>("M004", "O001", AllowExit).Set("Allowed", true);
  // The pieces' savers switched on: stage one's, then stage two's.
  Method<ComponentEnabledSaver>("M005", "O005", SwitchSaver).Set("Enabled", true);
  Method<ComponentEnabledSaver>("M006", "O006", SwitchSaver).Set("Enabled", true);
  Method<ComponentEnabledSaver>("M007", "O007", SwitchSaver).Set("Enabled", true);
  Method<ComponentEnabledSaver>("M008", "O008", SwitchSaver).Set("Enabled", true);
  // Stage three lets go of the second pieces, the second one first.
  Method<TouchInterface>("M009", "O008", CancelTouches);
  Method<TouchInterface>("M010", "O007", CancelTouches);
  // The clip reads of stages one, two and three.
  Method<AnimationClipHolder>("M011", "O015", ReadClip);
  Method<AnimationClipHolder>("M012", "O016", ReadClip);
  // M013 reads the same holder as M012 into a variable of its own. Sharing M012 would lead stage
  // three into N009, the forward play, instead of N010.
  Method<AnimationClipHolder>("M013", "O016", ReadClip);

  // Stage one.
  Link("O002.On Solved", "N005.In");
  // Two links into one Target socket give the node both pieces, so a single state change covers
  // the pair.
  Link("O005", "N005.Target");
  Link("O006", "N005.Target");
  Link("N005.Out", "N012.In");
  Link("O010", "N012.Source");
  Link("O009", "N012.Dest");
  Link("N012.Out", "N003.In");
  Link("N003.After Delay", "N015.In");
  Link("O017", "N015.Target");
  Link("N015.Out", "M011.In");
  // V001 must be filled before N008 is entered, because N008 takes its clip from the variable and
  // not from the step.
  Link("M011.Result", "V001");
  Link("M011.Out", "N008.In");
  Link("O014", "N008.Target");
  Link("V001", "N008.Clip");
  // The stage goes on from Finished, so the savers, the hint and the checkpoint wait for the
  // clip's end.
  Link("N008.Finished", "M005.In");
  Link("M005.Out", "M006.In");
  Link("M006.Out", "N018.In");
  Link("O003", "N018.Target");
  Link("N018.Out", "N023.In");

  // Stage two. The hatch clip follows the camera move in the same call, so that a move without
  // its point ends the stage there.
  Link("O003.On Solved", "M001.In");
  Link("M001.Out", "N001.In");
  Link("N001.After Delay", "N014.In");
  Link("O012", "N014.Target Transform");
  Link("N014.Out", "N011.In");
  Link("O013", "N011.Target");
  // The stage follows the camera's arrival and not the hatch clip, so the second pause can begin
  // while the hatch is still moving and blocking input.
  Link("N014.Finished", "N002.In");
  Link("N002.After Delay", "N016.In");
  Link("O018", "N016.Target");
  Link("N016.Out", "M012.In");
  Link("M012.Result", "V002");
  Link("M012.Out", "N009.In");
  Link("O014", "N009.Target");
  Link("V002", "N009.Clip");
  Link("N009.Finished", "N006.In");
  Link("O007", "N006.Target");
  Link("O008", "N006.Target");
  Link("N006.Out", "M007.In");
  Link("M007.Out", "M008.In");
  Link("M008.Out", "N013.In");
  Link("O011", "N013.Source");
  Link("O009", "N013.Dest");
  Link("N013.Out", "N019.In");
  Link("O004", "N019.Target");
  Link("N019.Out", "M003.In");
  Link("M003.Out", "N024.In");

  // Stage three: two branches after its pause, the item's changes first.
  Link("O004.On Solved", "M002.In");
  // The pieces are retired and their touches cancelled ahead of the pause, so they are already
  // disabled when the solving tap returns.
  Link("M002.Out", "N007.In");
  Link("O007", "N007.Target");
  Link("O008", "N007.Target");
  Link("N007.Out", "M009.In");
  Link("M009.Out", "M010.In");
  Link("M010.Out", "N004.In");
  // After Delay has two links, and their order matters: this branch changes the lantern and stops
  // at N022, then the sound and clip branch runs on to the checkpoint. The lantern's changes are
  // therefore made well before the save.
  Link("N004.After Delay", "N021.In");
  Link("N021.Out", "N020.In");
  Link("O020", "N020.Target");
  Link("N020.Out", "N022.In");
  Link("N004.After Delay", "N017.In");
  Link("O019", "N017.Target");
  Link("N017.Out", "M013.In");
  Link("M013.Result", "V003");
  Link("M013.Out", "N010.In");
  Link("O014", "N010.Target");
  Link("V003", "N010.Clip");
  // Both the exit's release and the save hang on the clip's end, so the examine view cannot be
  // left while the flight is still running backwards.
  Link("N010.Finished", "M004.In");
  Link("M004.Out", "N025.In");

  // Clip players come first, then the sounds, then the pauses. The structure test compares this
  // exact sequence, so a change here needs the same change there.
  UpdateOrder({"N009", "N011", "N010", "N008", "N015", "N016", "N017", "N001", "N002", "N003",
               "N004"});
}

KIT_StairsComponent::KIT_StairsComponent()
    : engine::GraphComponent(std::make_unique<KIT_Stairs>()) {}

}  // namespace cindral::levels
