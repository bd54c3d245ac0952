#include "game/levels/kitchen/KIT_Stove.h"

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/PlayAudioSourceOneShotNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/levels/kitchen/KIT_StoveData.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemFlintMultiSpark.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;
using namespace stove;

namespace {

void PlayFlipBook(ImageSequencePlayer& player, const SocketValues&) { player.Play(); }

// "N007", "O031": a declaration's label by its kind and number.
std::string Label(char kind, int number) {
  std::string digits = std::to_string(number);
  return kind + std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

KIT_Stove::KIT_Stove() {
  Var("V001", false);        // the first slider retired: its follower stays put
  Var("V002", false);        // an eyepiece reveal pending, saved once when it ends
  Var("V003", 0.0f);         // the stove's activation speed, kept while chain 6 overrides it
  Var("V004", 0.0f);         // and its deactivation speed
  Var("V005", std::string());  // the item last dropped on the first receiver
  Var("V006", std::string());  // and on the second
  Var("V007", std::string());  // the last developer command

  Bind("O001", kStove).Events<GogglesReactiveBase>().Kind("GogglesReactiveBase");
  // The eight items whose solve the graph hears.
  Bind("O002", kFlint).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemFlintMultiSpark");
  Bind("O003", kFlashTrigger).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O004", kSliderSuccessor).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O005", kSwingSuccessor).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O006", kDropUnlocked).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O007", kStartingA).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O008", kStartingB).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O009", kStartingC).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O010", kFirstSlider).Events<PuzzleItemSlider>().Kind("PuzzleItemSlider");
  Bind("O011", kSwing)
      .Events<PuzzleItemFreeRotateBetweenPoints>()
      .Kind("PuzzleItemFreeRotateBetweenPoints");
  Bind("O012", kFirstReceiver)
      .Events<InventoryDroppedOnReceiverEvent>()
      .Kind("PuzzleItemReceiveInventory");
  Bind("O013", kSecondReceiver)
      .Events<InventoryDroppedOnReceiverEvent>()
      .Kind("PuzzleItemReceiveInventory");
  Bind("O014", kFirstPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O015", kSecondPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O016", kSecondSlider).Kind("PuzzleItemSlider");
  Bind("O017", kAnimatedItem).Kind("PuzzleItem");
  Bind("O018", kLatch).Kind("Animation");
  Bind("O019", kThirdActivated).Kind("PuzzleItem");
  Bind("O020", kFourthActivated).Kind("PuzzleItem");
  Bind("O021", kSound).Kind("AudioSource");
  Bind("O022", kFirstCutscene).Kind("Cutscene");
  Bind("O023", kSecondCutscene).Kind("Cutscene");
  for (int k = 0; k < 5; ++k) Bind(Label('O', 24 + k), kFlashObjects[k]);
  Bind("O029", kObjectGroup).Kind("ObjectGroupToggle");
  for (int k = 0; k < 5; ++k)
    Bind(Label('O', 30 + k), kFlipBooks[k]).Kind("ImageSequencePlayer");
  Bind("O035", kFirstLit);
  Bind("O036", kSecondLit);
  Bind("O037", kGlow);
  Bind("O038", kSliderFollower);
  Bind("O039", kSliderSolvedPose);
  Bind("O040", kSliderUnsolvedPose);
  Bind("O041", kSwingFollower);
  Bind("O042", kSwingUpperPose);
  Bind("O043", kSwingUnsolvedPose);
  Bind("O044", kWaterPitWayIn);
  Bind("O045", kRewardFace).Kind("Face");
  Bind("O046", kRewardChainFaceA).Kind("Face");
  Bind("O047", kRewardChainFaceB).Kind("Face");
  Bind("O048", kSecondSliderFace).Kind("Face");
  Bind("O049", kAnimatedItemFace).Kind("Face");
  Bind("O050", kFlintFace).Kind("Face");
  Bind("O051", kFlintApproachFace).Kind("Face");
  Bind("O052", kEyepieceChainFace).Kind("Face");
  Bind("O053", kSideFaceA).Kind("Face");
  Bind("O054", kSideFaceB).Kind("Face");
  Bind("O055", kIgnitionFaceA).Kind("Face");
  Bind("O056", kIgnitionFaceB).Kind("Face");
  Bind("O057", kCookingFace).Kind("Face");
  Bind("O058", kAfterFlashFace).Kind("Face");
  Bind("O059", kDropFace).Kind("Face");
  Bind("O060", kUnused);
  BindShared("O061", engine::kScriptMasterObject).Events<DebugCommandEventNode>();

  // The delays of chains 4, 1 and 2.
  Node<WaitNode>("N001").Set("Duration", 0.6f).Set("Single Frame", false).Set("Block Input", true);
  Node<WaitNode>("N002").Set("Duration", 0.5f).Set("Single Frame", false).Set("Block Input", true);
  Node<WaitNode>("N003").Set("Duration", 0.5f).Set("Single Frame", false).Set("Block Input", true);
  // The focus moves of chains 2, 1, 4, 3 and 9.
  const float focus_speeds[] = {0.8f, 0.2f, 0.4f, 0.8f, 1.0f};
  for (int k = 0; k < 5; ++k)
    Node<FocusOnFaceNode>(Label('N', 4 + k))
        .Set("Speed Factor", focus_speeds[k])
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false);
  // Locks of chains 1, 4, 5, 6, 7 and 15; unlocks of chains 1, 4, 6 and 7.
  for (const char* label : {"N009", "N010", "N011", "N012", "N013", "N014"})
    Node<LockFaceNode>(label);
  for (const char* label : {"N015", "N016", "N017", "N018"}) Node<UnlockFaceNode>(label);
  // Puzzle states: chain 1, 2, 3, 4, cutscene 2's end, the latch's end, 6, 7 (three), 9 (two),
  // 10.
  const int states[] = {2, 2, 2, 2, 2, 0, 2, 0, 2, 2, 0, 2, 0};
  for (int k = 0; k < 13; ++k)
    Node<SetPuzzleStateNode>(Label('N', 19 + k))
        .Set("State", states[k])
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
  // Hints: chain 7 (the flint's off), 10 (on), 14 (across scenes), 15 (two), 16.
  Node<SetHintAvailableNode>("N032").Set("Available", false).Set("Reset Hint Timer", true);
  Node<SetHintAvailableNode>("N033").Set("Available", true).Set("Reset Hint Timer", true);
  Node<SetHintAvailableNode>("N034")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", kCrossHintScene)
      .Set("Cross Scene: Target Name", VariantList{kCrossHintTarget})
      .Set("Reset Hint Timer", true);
  Node<SetHintAvailableNode>("N035").Set("Available", false).Set("Reset Hint Timer", true);
  Node<SetHintAvailableNode>("N036").Set("Available", true).Set("Reset Hint Timer", true);
  Node<SetHintAvailableNode>("N037").Set("Available", false).Set("Reset Hint Timer", true);
  const char* checkpoints[] = {kRewardCheckpoint,    kFlintFaceCheckpoint,  kIgnitionCheckpoint,
                               kFirstDropCheckpoint, kSecondDropCheckpoint, kEyepieceCheckpoint,
                               kCrossHintCheckpoint, kCookingCheckpoint};
  for (int k = 0; k < 8; ++k)
    Node<SaveProgressAndCheckpointNode>(Label('N', 38 + k))
        .Set("Checkpoint Name", checkpoints[k]);
  const char* clips[] = {kFirstClip, kSecondClip, kLatchClip};
  for (int k = 0; k < 3; ++k)
    Node<PlaySavedAnimationNode>(Label('N', 46 + k))
        .Set("Animation", clips[k])
        .Set("Speed Factor", 1.0f)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", true)
        .Set("Should Save", true);
  Node<TriggerCutsceneNode>("N049");  // cutscene 1
  Node<TriggerCutsceneNode>("N050");  // cutscene 2
  const engine::Color white(1, 1, 1, 1);
  Node<FadeNode>("N051").Set("Time", 0.4f).Set("Colour", white);
  Node<FadeNode>("N052").Set("Time", 0.3f).Set("Colour", white);
  // The flash's six, the swing's swap, the glow, the first slider's swap.
  for (const char* label : {"N053", "N054", "N055", "N056"}) Node<ToggleVisibilityNode>(label);
  Node<ToggleGogglesNode>("N057").Set("Enabled", false).Set("Play Audio", false);
  // The followers' poses: the slider's solved and unsolved, the swing's upper and unsolved.
  for (const char* label : {"N058", "N059", "N060", "N061"})
    Node<CopyTransformNode>(label)
        .Set("Copy local space (world if false)", true)
        .Needs("Source")
        .Needs("Dest");
  Node<PlaceInventoryItemNode>("N062")
      .Set("CorrectObject", kFirstCorrectItem)
      .Set("RemoveFromInventory", true)
      .Set("CorrectState", std::string());
  Node<PlaceInventoryItemNode>("N063")
      .Set("CorrectObject", kSecondCorrectItem)
      .Set("RemoveFromInventory", true)
      .Set("CorrectState", std::string());
  Node<engine::ToggleComponentNode>("N064").Set("Component Name", VariantList{kLatchComponent});
  Node<engine::ToggleComponentNode>("N065").Set(
      "Component Name", VariantList{kLitComponents[0], kLitComponents[1]});
  Node<engine::PlayAudioSourceOneShotNode>("N066");
  Node<engine::SetBoolNode>("N067");  // the slider retired
  Node<engine::SetBoolNode>("N068");  // a reveal pending
  Node<engine::SetBoolNode>("N069");  // the reveal saved
  Node<engine::CompareBoolNode>("N070");
  Node<engine::CompareBoolNode>("N071");
  Node<engine::CompareBoolNode>("N072");
  Node<engine::CompareStringNode>("N073").Set("B", kCommand);
  Node<engine::SetFloatNode>("N074");
  Node<engine::SetFloatNode>("N075");
  Node<engine::SetFloatNode>("N076").Set("Value", kArmedSpeedFactor);
  Node<engine::SetFloatNode>("N077");
  Node<engine::SetFloatNode>("N078");

  Method<PuzzleItemSlider>("M001", "O016",
                           [](PuzzleItemSlider& slider, const SocketValues&) {
                             slider.CancelTouches();
                           });
  Method<GogglesReactiveBase>("M002", "O001", [](GogglesReactiveBase& stove, const SocketValues&) {
    stove.EnableAndSync();
  });
  // The stove stops reacting to the eyepiece: a reveal in progress ends and it stops listening
  // (the component's own disable message only ends the reveal).
  Method<GogglesReactiveBase>("M003", "O001", [](GogglesReactiveBase& stove, const SocketValues&) {
    stove.StopListening();
  });
  Method<PuzzleItemFlintMultiSpark>("M004", "O002",
                                    [](PuzzleItemFlintMultiSpark& flint, const SocketValues&) {
                                      flint.Arm();
                                    });
  Method<ObjectGroupToggle>("M005", "O029",
                            [](ObjectGroupToggle& group, const SocketValues& s) {
                              group.SetActive(s.Bool(0), s.Bool(1));
                            })
      .Set("Active", true)
      .Set("Clear", false);
  for (int k = 0; k < 5; ++k)
    Method<ImageSequencePlayer>(Label('M', 6 + k), Label('O', 30 + k), PlayFlipBook);
  Property<GogglesReactiveBase, float>("P001", "O001", &GogglesReactiveBase::ActivationSpeedFactor,
                                       &GogglesReactiveBase::SetActivationSpeedFactor);
  Property<GogglesReactiveBase, float>("P002", "O001",
                                       &GogglesReactiveBase::DeactivationSpeedFactor,
                                       &GogglesReactiveBase::SetDeactivationSpeedFactor);
  ExternalOutput("X001", kExternalOutput);

  // Chain 1 (the oven door): a pause, the reward face, the reward pickup.
  Link("O005.On Solved", "N002.In");
  Link("N002.After Delay", "N009.In");
  Link("O046", "N009.Target");
  Link("O047", "N009.Target");
  Link("N009.Out", "N015.In");
  Link("O045", "N015.Target");
  Link("N015.Out", "N005.In");
  Link("O045", "N005.Face");
  Link("N005.Finished", "N019.In");
  Link("O015", "N019.Target");
  Link("N019.Out", "N038.In");

  // Chain 2 (knob A): a pause, then the flue's face beside its clip; the clip wakes it.
  Link("O007.On Solved", "N003.In");
  Link("N003.After Delay", "N004.In");
  Link("O048", "N004.Face");
  Link("N003.After Delay", "N046.In");
  Link("O016", "N046.Target");
  Link("N046.Finished", "N020.In");
  Link("O016", "N020.Target");

  // Chain 3 (knob B): the dial's clip beside its face; the clip wakes it.
  Link("O008.On Solved", "N047.In");
  Link("O017", "N047.Target");
  Link("O008.On Solved", "N007.In");
  Link("O049", "N007.Face");
  Link("N047.Finished", "N021.In");
  Link("O017", "N021.Target");

  // Chain 4 (knob C): a pause, the flint's face; the flint and the second receiver woken.
  Link("O009.On Solved", "N001.In");
  Link("N001.After Delay", "N010.In");
  Link("O051", "N010.Target");
  Link("N010.Out", "N016.In");
  Link("O050", "N016.Target");
  Link("N016.Out", "N006.In");
  Link("O050", "N006.Face");
  Link("N006.Finished", "N022.In");
  Link("O002", "N022.Target");
  Link("O013", "N022.Target");
  Link("N022.Out", "N039.In");

  // Chain 5 (the damper): the latch's clip, and beside it the flash.
  Link("O003.On Solved", "N064.Turn Off");
  Link("O018", "N064.Target");
  Link("N064.Out", "N048.In");
  Link("O018", "N048.Target");
  Link("O003.On Solved", "M003.In");
  Link("M003.Out", "N066.In");
  Link("O021", "N066.Target");
  Link("N066.Out", "N051.FadeOut");
  Link("N051.FadeOutFinished", "N057.In");
  Link("N057.Out", "N053.Toggle");
  Link("O024", "N053.Target");
  Link("O025", "N053.Target");
  Link("O003", "N053.Target");
  Link("O026", "N053.Target");
  Link("O027", "N053.Target");
  Link("O028", "N053.Target");
  Link("N053.Out", "N052.FadeIn");
  // Cutscene 2 starts while the screen is still white.
  Link("N052.Out", "N050.In");
  Link("O023", "N050.Cutscene");
  Link("O058", "N050.EndFace");
  Link("N050.Finished", "N023.In");
  Link("O005", "N023.Target");
  Link("N023.Out", "N011.In");
  Link("O001", "N011.Target");
  Link("N048.Finished", "N054.Toggle");
  Link("O011", "N054.Target");
  Link("O005", "N054.Target");
  Link("N054.Out", "N024.In");
  Link("O011", "N024.Target");

  // Chain 6 (the grate): the stove armed, its first move at the armed speed only.
  Link("O006.On Solved", "M001.In");
  Link("M001.Out", "N012.In");
  Link("O052", "N012.Target");
  Link("N012.Out", "N025.In");
  Link("O003", "N025.Target");
  Link("O019", "N025.Target");
  Link("O020", "N025.Target");
  Link("N025.Out", "N017.In");
  Link("O053", "N017.Target");
  Link("O054", "N017.Target");
  Link("N017.Out", "N074.In");
  Link("P001", "N074.Value");
  Link("N074.Target", "V003");
  Link("N074.Out", "N075.In");
  Link("P002", "N075.Value");
  Link("N075.Target", "V004");
  Link("N075.Out", "N076.In");
  Link("N076.Target", "P002");
  Link("N076.Target", "P001");
  Link("N076.Out", "M002.In");
  Link("M002.Out", "N068.Set True");
  Link("N068.Target", "V002");
  Link("N068.Out", "N077.In");
  Link("V003", "N077.Value");
  Link("N077.Target", "P001");
  Link("N077.Out", "N078.In");
  Link("V004", "N078.Value");
  Link("N078.Target", "P002");

  // Chain 7 (the flint), whose steps after the hint chain 11 runs too.
  Link("O002.On Solved", "N032.In");
  Link("O002", "N032.Target");
  Link("N032.Out", "M005.In");
  Link("M005.Out", "M006.In");
  Link("M006.Out", "M007.In");
  Link("M007.Out", "M008.In");
  Link("M008.Out", "M009.In");
  Link("M009.Out", "M010.In");
  Link("M010.Out", "N065.Turn On");
  Link("O035", "N065.Target");
  Link("O036", "N065.Target");
  Link("N065.Out", "N055.Turn On");
  Link("O037", "N055.Target");
  Link("N055.Out", "N013.In");
  Link("O055", "N013.Target");
  Link("O056", "N013.Target");
  Link("N013.Out", "N049.In");
  Link("O022", "N049.Cutscene");
  Link("O057", "N049.EndFace");
  Link("N049.Finished", "N018.In");
  Link("O057", "N018.Target");
  Link("N018.Out", "N056.Toggle");
  Link("O010", "N056.Target");
  Link("O004", "N056.Target");
  Link("N056.Out", "N026.In");
  Link("O010", "N026.Target");
  Link("N026.Out", "N027.In");
  Link("O014", "N027.Target");
  Link("N027.Out", "N028.In");
  Link("O004", "N028.Target");
  Link("N028.Out", "N067.Set True");
  Link("N067.Target", "V001");
  Link("N067.Out", "N040.In");

  // Chain 8 (the ash slider): its tray follows while the slider is not retired.
  Link("O010.On Solved", "N070.In");
  Link("V001", "N070.Bool");
  Link("N070.False", "N058.In");
  Link("O039", "N058.Source");
  Link("O038", "N058.Dest");
  Link("O010.On UnSolved", "N071.In");
  Link("V001", "N071.Bool");
  Link("N071.False", "N059.In");
  Link("O040", "N059.Source");
  Link("O038", "N059.Dest");

  // Chain 9 (the wood slot): every drop keeps its item's name; the right one placed.
  Link("O012.Item Name", "V005");
  Link("O012.Invalid Item Name", "V005");
  Link("O012.Inactive Item Name", "V005");
  Link("O012.Valid Item Dropped", "N062.In");
  Link("V005", "N062.Object");
  Link("O012", "N062.ObjectToMakeVisible");
  Link("N062.Correct", "N029.In");
  Link("O012", "N029.Target");
  Link("N029.Out", "N030.In");
  Link("O006", "N030.Target");
  Link("N030.Out", "N008.In");
  Link("O059", "N008.Face");
  Link("N008.Finished", "N041.In");

  // Chain 10 (the tinder slot): the flint may spark.
  Link("O013.Item Name", "V006");
  Link("O013.Invalid Item Name", "V006");
  Link("O013.Inactive Item Name", "V006");
  Link("O013.Valid Item Dropped", "N063.In");
  Link("V006", "N063.Object");
  Link("O013", "N063.ObjectToMakeVisible");
  Link("N063.Correct", "N031.In");
  Link("O013", "N031.Target");
  Link("N031.Out", "M004.In");
  Link("M004.Out", "N033.In");
  Link("O002", "N033.Target");
  Link("N033.Out", "N042.In");

  // Chain 11 (a developer command): the ignition without the flint's hint.
  Link("O061.Button Name", "V007");
  Link("O061.On Button Pressed", "N073.In");
  Link("V007", "N073.A");
  Link("N073.Same", "M005.In");

  // Chain 12 (the hatch): its handle follows the upper limit and the unsolve.
  Link("O011.Hit Upper Limit", "N060.In");
  Link("O042", "N060.Source");
  Link("O041", "N060.Dest");
  Link("O011.On UnSolved", "N061.In");
  Link("O043", "N061.Source");
  Link("O041", "N061.Dest");

  // Chain 13 (the stove's eyepiece move ended): saved once after arming.
  Link("O001.Finished", "N072.In");
  Link("V002", "N072.Bool");
  Link("N072.True", "N069.Set False");
  Link("N069.Target", "V002");
  Link("N069.Out", "N043.In");

  // Chain 14 (the reward pickup's message): the hint across scenes.
  Link("O015.On Message Dimissed", "N034.In");
  Link("N034.Out", "N044.In");

  // Chain 15 (the kettle pickup's message): the hints, the hob locked.
  Link("O014.On Message Dimissed", "N035.In");
  Link("O004", "N035.Target");
  Link("N035.Out", "N036.In");
  Link("O044", "N036.Target");
  Link("N036.Out", "N014.In");
  Link("O057", "N014.Target");
  Link("N014.Out", "N045.In");

  // Chain 16 (the pot lid solved): its hint withdrawn.
  Link("O004.On Solved", "N037.In");
  Link("O004", "N037.Target");

  UpdateOrder({"N046", "N047", "N048", "N001", "N002", "N003"});
}

KIT_StoveComponent::KIT_StoveComponent() : engine::GraphComponent(std::make_unique<KIT_Stove>()) {}

}  // namespace cindral::levels
