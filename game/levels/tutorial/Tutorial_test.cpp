// The tutorial graph on the skeleton of its own bindings: its structure, its component and its
// flows, driven through the game's own events and taps.
#include "game/levels/tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/SceneLoader.h"
#include "game/core/TouchInterface.h"
#include "game/levels/tutorial/TUT_Eyepiece.h"
#include "game/levels/tutorial/TutorialGraphTestSupport.h"
#include "game/levels/tutorial/TutorialTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/levelprops/Journal.h"
#include "game/scenefx/levelprops/RotationAnimator.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::levels {
namespace {

using engine::GameObject;

TEST_F(TutorialGraphTest, TheStructureIsTheTutorials) {
  BuildTutorial();
  const engine::GraphTable& table = *graph_->Table();
  std::map<std::string, int> by_class;
  int node_events = 0;
  std::vector<std::string> polled, delays;
  for (const engine::GraphTable::Node& node : table.Nodes()) {
    if (node.label[0] != 'N') continue;
    ++by_class[node.adapter->ClassName()];
    node_events += static_cast<int>(node.adapter->Events().size());
    if (node.adapter->FrameKind() == engine::NodeFrameKind::kPolled) polled.push_back(node.label);
    if (node.adapter->FrameKind() == engine::NodeFrameKind::kDriven) delays.push_back(node.label);
  }
  const std::map<std::string, int> expected = {{"ShowTextNode", 49},
                                               {"ShowMessageNode", 12},
                                               {"WaitNode", 30},
                                               {"FocusOnFaceNode", 10},
                                               {"FocusOnFaceInstantNode", 1},
                                               {"LockFaceNode", 18},
                                               {"UnlockFaceNode", 18},
                                               {"TriggerCutsceneNode", 5},
                                               {"SetPuzzleStateNode", 11},
                                               {"CompareBoolNode", 44},
                                               {"SetBoolNode", 23},
                                               {"CompareGameObjectsNode", 5},
                                               {"CompareStringNode", 2},
                                               {"CheckIncomingEventNode", 2},
                                               {"AreMetalEnhancementsEnabled", 1},
                                               {"SetStringNode", 2},
                                               {"ToggleVisibilityNode", 9},
                                               {"ToggleComponentNode", 4},
                                               {"PlaySavedAnimationNode", 8},
                                               {"PlayAudioEventSourceNode", 4},
                                               {"FlashHudNode", 4},
                                               {"ClearFlashHudNode", 4},
                                               {"ToggleGogglesNode", 1},
                                               {"FadeNode", 2},
                                               {"FireLightingBlowoutEffect", 2},
                                               {"PlaceInventoryItemNode", 1},
                                               {"RemoveInventoryItemsNode", 1},
                                               {"SendCustomEventNode", 2}};
  EXPECT_EQ(by_class, expected);
  int nodes = 0;
  for (const auto& [name, count] : by_class) nodes += count;
  EXPECT_EQ(nodes, 275);
  EXPECT_EQ(node_events, 87);

  // Bound variables: every use of a scene object found by name has its own; besides them the
  // method targets on the first six objects, the two property objects, the two faces a method
  // passes on, the current face and the script master.
  const std::set<std::string> besides = {"V297", "V299", "V301", "V303", "V305", "V307",
                                         "V311", "V314", "V316", "V337", "V338", "V342",
                                         "V348", "V368", "V282", "V283", "V220", "V236"};
  int named = 0, event_nodes = 0, shared = 0;
  for (const engine::GraphTable::Binding& binding : table.Bindings()) {
    if (binding.shared) {
      ++shared;
      continue;
    }
    if (binding.events != nullptr) ++event_nodes;
    if (!binding.object->BindingName().empty() && besides.count(binding.label) == 0) ++named;
  }
  EXPECT_EQ(named, 221);
  EXPECT_EQ(event_nodes, 52);
  EXPECT_EQ(shared, 3);

  EXPECT_EQ(polled, (std::vector<std::string>{"N003", "N046", "N078", "N099", "N161", "N162",
                                              "N177", "N178", "N182", "N184", "N211", "N212"}));
  EXPECT_EQ(delays,
            (std::vector<std::string>{
                "N004", "N008", "N013", "N052", "N059", "N076", "N110", "N111", "N117", "N142",
                "N146", "N163", "N165", "N174", "N175", "N183", "N188", "N189", "N196", "N197",
                "N201", "N209", "N210", "N223", "N228", "N237", "N243", "N252", "N272", "N274"}));
  // Each frame: the players, then the running delays, in declaration order.
  std::string dump = graph_->DescribeStructure();
  EXPECT_NE(dump.find("per frame: N003 N046 N078 N099 N161 N162 N177 N178 N182 N184 N211 N212 "
                      "N004* N008* N013*"),
            std::string::npos)
      << dump.substr(dump.find("per frame"));
  EXPECT_NE(dump.find("subscriptions: node events 87"), std::string::npos);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(TutorialGraphTest, AFreshComponentHasEveryFlagClearAndItsWritesReachTheGraph) {
  BuildTutorial();
  for (const char* flag : Tutorial::kFlags) {
    EXPECT_FALSE(Flag(flag)) << flag;
    EXPECT_EQ(component_->GetVariable(flag), engine::Variant(false)) << flag;
  }
  component_->SetFlag("FirstActionDone", true);
  EXPECT_TRUE(graph_->Flag("FirstActionDone"));
  EXPECT_EQ(*graph_->VariableValue("V007"), engine::Variant(true));
  EXPECT_FALSE(graph_->Flag("NoSuchFlag"));
}

// Started directly: no cutscene and no HUD fade; the camera jumps to the house, the first line
// shows at once, and 13 s later its reminder message leads to the pickup line.
TEST_F(TutorialGraphTest, ADirectStartJumpsToTheHouseAndRemindsAfterThirteenSeconds) {
  BuildTutorial();
  SceneLoader::Instance()->SetDirectStart(true);
  graph_->ExternalInput();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(14));
  EXPECT_EQ(Line(), Lit(2));
  EXPECT_EQ(hint_text_->Title(), Lit(3));
  EXPECT_EQ(Blocks(), 0) << "the reminder leaves input free";
  EXPECT_FALSE(Find(67)->GetComponent<engine::Light>()->Enabled());
  StepSeconds(12.5f);
  EXPECT_EQ(Message(), "");
  StepSeconds(0.6f);
  EXPECT_EQ(Message(), Lit(5));
  EXPECT_FALSE(hint_text_->IsShowing()) << "the line is hidden for the message";
  Dismiss();
  EXPECT_EQ(Line(), Lit(4));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// From the front end: the HUD fades out and back in 6 s later, beside the cutscene; the camera
// reaches the house after the cutscene, both messages and the two pauses.
TEST_F(TutorialGraphTest, AStartFromTheFrontEndPlaysTheOpeningBeforeTheFirstLine) {
  BuildTutorial();
  SceneLoader::Instance()->SetDirectStart(false);
  ASSERT_FALSE(controller_->IsDirectStart());
  graph_->ExternalInput();
  EXPECT_TRUE(controller_->IsCutscenePlaying());
  EXPECT_NE(controller_->CurrentFace(), FaceOf(14));
  EXPECT_FALSE(hint_text_->IsShowing());
  StepSeconds(1.0f);
  EXPECT_LT(hud_group_->Alpha(), 0.5f) << "the HUD fades out";
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
  Step();
  EXPECT_EQ(Message(), Lit(40));
  Dismiss();
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 60));
  EXPECT_EQ(Message(), Lit(47));
  Dismiss();
  EXPECT_GT(Blocks(), 0) << "the pause before the move blocks input";
  ASSERT_TRUE(StepUntil([&] { return Line() == Lit(2); }, 1200));
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(14));
  StepUntil([&] { return hud_group_->Alpha() > 0.99f; }, 300);
  EXPECT_GT(hud_group_->Alpha(), 0.99f) << "the HUD is back";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each of these within the first 13 s means the reminder message never shows; all but the
// first item also hide the line.
TEST_F(TutorialGraphTest, TheOpeningReminderIsCancelledByTheActionsThatProveItNeedless) {
  struct Case {
    const char* what;
    std::function<void()> act;
    bool hides_line;
  };
  const std::vector<Case> cases = {
      {"front focused", [this] { Arrive(13); }, true},
      {"area loaded",
       [this] {
         auto* loaded = Find(1)->GetComponent<SubLevelLoadedEvent>();
         ASSERT_NE(loaded, nullptr);
         loaded->OnLevelLoaded.Invoke(loaded, {"Somewhere"});
       },
       true},
      {"developer command",
       [this] {
         auto* command = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
         ASSERT_NE(command, nullptr);
         command->Fired.Invoke(command, {"Skip"});
       },
       true},
      {"first item taken", [this] { component_->SetFlag("FirstActionDone", true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildTutorial();
    SceneLoader::Instance()->SetDirectStart(true);
    graph_->ExternalInput();
    StepSeconds(1.0f);
    c.act();
    EXPECT_EQ(Line() == Lit(2), !c.hides_line);
    StepSeconds(14.0f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The first steps through taps: each solve moves the camera on and wakes the next item, the
// first pickup teaches the line and the markers point the way.
TEST_F(TutorialGraphTest, TheFirstStepsLeadFromItemToItem) {
  BuildTutorial();
  StartDirectly();
  ASSERT_FALSE(Active(42));
  TapItem(39);
  ASSERT_TRUE(ItemOf(39)->IsSolved());
  EXPECT_EQ(Blocks(), 1);
  ASSERT_TRUE(StepUntil([&] { return Active(42); }, 600));
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(8));
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_TRUE(Spinning(17));
  StepUntilIdleCamera();

  TapItem(42);
  ASSERT_TRUE(ItemOf(42)->IsSolved());
  EXPECT_FALSE(Spinning(17));
  EXPECT_TRUE(Locked(11));
  EXPECT_FALSE(Locked(10));
  EXPECT_FALSE(Locked(46));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(10));
  // The hall's own message, once, before the reveal (a face hint).
  EXPECT_EQ(Message(), Lit(48));
  Dismiss();
  EXPECT_TRUE(Flag("MessageElevenDone"));

  TapItem(43);
  ASSERT_TRUE(ItemOf(43)->IsSolved());
  ASSERT_TRUE(StepUntil([&] { return Active(45); }, 900));
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(35));
  StepUntilIdleCamera();

  DismissPickup(45);
  EXPECT_TRUE(Flag("FirstActionDone"));
  StepSeconds(0.6f);
  EXPECT_EQ(Line(), Lit(32));
  EXPECT_TRUE(Locked(14));
  EXPECT_TRUE(Spinning(66));
  // A second dismissal does nothing more.
  hint_text_->ShowText("OTHER", "", 0.0f);
  DismissPickup(45);
  StepSeconds(0.6f);
  EXPECT_EQ(Line(), "OTHER");
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Leaving the front the first time runs both of its handlers in binding order: the line and
// the marker go, then the side wall's line and locks; the faces message follows 0.4 s later.
TEST_F(TutorialGraphTest, LeavingTheFrontRunsItsTwoHandlersInBindingOrder) {
  BuildTutorial();
  StartDirectly();
  component_->SetFlag("FirstActionDone", true);
  Find(66)->GetComponent<RotationAnimator>()->SetRunning(true);
  Arrive(13);
  EXPECT_FALSE(Locked(13));
  controller_->FocusOnFaceSimple(Find(14));
  Step();
  EXPECT_FALSE(Spinning(66));
  EXPECT_EQ(Line(), Lit(8)) << "the second handler's line comes after the first's hide";
  EXPECT_FALSE(Locked(11));
  EXPECT_TRUE(Locked(13));
  EXPECT_EQ(Message(), "");
  StepSeconds(0.5f);
  EXPECT_EQ(Message(), Lit(6));
  StepUntilIdleCamera();
  Dismiss();
  EXPECT_EQ(Line(), Lit(7));
  EXPECT_FALSE(Locked(14));
  // The side wall, the first time: its marker and line; a second visit changes nothing.
  Arrive(11);
  EXPECT_TRUE(Flag("SecondStepDone"));
  EXPECT_TRUE(Locked(14));
  EXPECT_EQ(Line(), Lit(9));
  EXPECT_TRUE(Spinning(15));
  // Leaving the front again runs only the first handler.
  FaceOf(13)->Unlock();
  Arrive(13);
  Arrive(11);
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_TRUE(Locked(14));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The flags are kept by the state saver beside the graph: saved after the first pickup and
// restored in a fresh World, the finished step is not replayed and the markers are put right.
TEST_F(TutorialGraphTest, SavedFlagsComeBackAndTheLoadPutsTheMarkersRight) {
  for (bool latch_solved : {false, true}) {
    SCOPED_TRACE(latch_solved ? "latch solved" : "latch open");
    BuildTutorial();
    StartDirectly();
    DismissPickup(45);
    StepSeconds(0.6f);
    EXPECT_TRUE(Flag("FirstActionDone"));
    if (latch_solved) TapItem(40);
    EXPECT_EQ(ItemOf(40)->IsSolved(), latch_solved);
    Find(15)->GetComponent<RotationAnimator>()->SetRunning(true);
    std::string saved = SavedGameScene();

    Again();
    BuildTutorial(saved);
    EXPECT_TRUE(Flag("FirstActionDone")) << "kept by the state saver";
    EXPECT_FALSE(Flag("SecondStepDone"));
    EXPECT_EQ(ItemOf(40)->IsSolved(), latch_solved);
    RaiseGameLoaded();
    EXPECT_FALSE(Spinning(15));
    EXPECT_EQ(Spinning(16), !latch_solved);
    // The restored flag suppresses the opening reminder and the pickup step.
    StartDirectly();
    hint_text_->ShowText("OTHER", "", 0.0f);
    DismissPickup(45);
    StepSeconds(14.0f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Line(), "OTHER");
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The milestones: each sets its flags and finished states once; an event the manager has not
// fired does nothing.
TEST_F(TutorialGraphTest, TheMilestonesSetTheirFlagsOnceAndOnlyWhenConfirmed) {
  BuildTutorial();
  FaceOf(26)->Lock();
  Milestone(Lit(38), /*fired=*/false);
  EXPECT_FALSE(Flag("RevealEventDone"));

  Milestone(Lit(38));
  for (const char* flag :
       {"FirstActionDone", "SecondStepDone", "RevealEventDone", "PickupMessageDone", "RevealDone"})
    EXPECT_TRUE(Flag(flag)) << flag;
  EXPECT_FALSE(Locked(26));
  EXPECT_TRUE(Find(65)->GetComponent<VisibilityController>() == nullptr ||
              Find(65)->GetComponent<VisibilityController>()->IsVisible());
  EXPECT_TRUE(Find(67)->GetComponent<engine::Light>()->Enabled()) << "the reveal's light";
  EXPECT_EQ(Find(3)->GetComponent<MaterialTextureSwapper>()->CurrentSet(), 1);
  // A second delivery changes nothing.
  FaceOf(26)->Lock();
  Milestone(Lit(38));
  EXPECT_TRUE(Locked(26));

  StepThroughBlocks();  // the facade's reveal clip
  FaceOf(33)->Lock();
  Milestone(Lit(39));
  for (const char* flag :
       {"ArrivalMessageDone", "EyepieceFirstUseDone", "EyepieceEventDone", "TimedLineDone"})
    EXPECT_TRUE(Flag(flag)) << flag;
  EXPECT_FALSE(Locked(33));
  EXPECT_TRUE(Locked(27));
  EXPECT_EQ(Blocks(), 0) << "the vane's clip leaves input free";
  EXPECT_EQ(first_outputs_, 0);
  EXPECT_EQ(second_outputs_, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The blow-out's flash after the chain (and only then) reveals the house and raises the first
// output once, after its sounds and message.
TEST_F(TutorialGraphTest, TheFlashAfterTheChainRaisesTheFirstOutputOnce) {
  BuildTutorial();
  auto* source = Find(6)->GetComponent<FadeAnimationEventSource>();
  ASSERT_NE(source, nullptr);
  source->Fired.Invoke(source, {});
  EXPECT_FALSE(Flag("FinaleStarted")) << "a flash before the chain is not the blow-out's";
  EXPECT_FALSE(Flag("RevealDone"));

  controller_->GetGameObject()->AddComponent<FadeAnimationEventSource>();  // the blow-out's
  Arrive(20);
  TapItem(52);
  ASSERT_TRUE(ItemOf(52)->IsSolved());
  ASSERT_TRUE(StepUntil([&] { return Flag("LightingSequenceStarted"); }, 120));
  StepUntilIdleCamera();
  EXPECT_EQ(source->ClipName(), Lit(42)) << "no metal enhancements here";
  source->Fired.Invoke(source, {});
  EXPECT_TRUE(Flag("FinaleStarted"));
  EXPECT_TRUE(Flag("RevealDone")) << "the custom event reached the script master";
  source->Fired.Invoke(source, {});
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 8 * 60));
  EXPECT_EQ(Message(), Lit(49));
  EXPECT_EQ(first_outputs_, 0);
  Dismiss();
  EXPECT_EQ(Line(), Lit(15));
  EXPECT_FALSE(Locked(26));
  EXPECT_EQ(first_outputs_, 1);
  StepSeconds(8.0f);
  EXPECT_EQ(first_outputs_, 1);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The blow-out's flash follows the device: the enhanced clip and the full feature set with the
// metal enhancements, the plain clip and the set without bloom otherwise.
TEST_F(TutorialGraphTest, TheBlowOutsClipAndFeaturesFollowTheMetalEnhancements) {
  struct Case {
    bool metal;
    int clip;
    bool bloom;
  };
  const bool was_metal = GraphicsQualitySettings::Current().use_metal;
  for (const Case& c : {Case{true, 35, true}, Case{false, 42, false}}) {
    SCOPED_TRACE(c.metal);
    GraphicsQualitySettings::Current().use_metal = c.metal;
    BuildTutorial();
    auto* source = Find(6)->GetComponent<FadeAnimationEventSource>();
    auto* stack = Find(6)->GetComponent<QMPostFXStack>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(stack, nullptr);
    controller_->GetGameObject()->AddComponent<FadeAnimationEventSource>();  // the blow-out's
    Arrive(20);
    TapItem(52);
    ASSERT_TRUE(ItemOf(52)->IsSolved());
    ASSERT_TRUE(StepUntil([&] { return Flag("LightingSequenceStarted"); }, 120));
    StepUntilIdleCamera();
    EXPECT_EQ(source->ClipName(), Lit(c.clip));
    EXPECT_EQ(stack->BloomOn(), c.bloom);
    EXPECT_TRUE(stack->SaturationOn());
    EXPECT_TRUE(stack->VignettingOn());
    EXPECT_TRUE(stack->FisheyeOn());
    EXPECT_FALSE(stack->ChromaticAberrationOn());
    source->Fired.Invoke(source, {});
    EXPECT_TRUE(Flag("FinaleStarted"));
    EXPECT_TRUE(Flag("RevealDone"));
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
  GraphicsQualitySettings::Current().use_metal = was_metal;
}

// The finale's two branches run side by side: the facade's clip ends and hides its object while
// the closing message still waits, and the output follows only the dismissal.
TEST_F(TutorialGraphTest, TheFinalesClipBranchDoesNotWaitForItsMessage) {
  BuildTutorial();
  auto* source = Find(6)->GetComponent<FadeAnimationEventSource>();
  ASSERT_NE(source, nullptr);
  controller_->GetGameObject()->AddComponent<FadeAnimationEventSource>();  // the blow-out's
  auto* dust = Find(88)->GetComponent<VisibilityController>();
  ASSERT_NE(dust, nullptr);
  Arrive(20);
  TapItem(52);
  ASSERT_TRUE(StepUntil([&] { return Flag("LightingSequenceStarted"); }, 120));
  StepUntilIdleCamera();
  ASSERT_TRUE(dust->IsVisible());
  source->Fired.Invoke(source, {});
  StepSeconds(1.0f);
  EXPECT_FALSE(dust->IsVisible()) << "hidden once its clip ended";
  EXPECT_EQ(Message(), "") << "the sounds still play";
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 8 * 60));
  EXPECT_EQ(first_outputs_, 0);
  Dismiss();
  EXPECT_EQ(first_outputs_, 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The milestones as the cross-scene manager delivers them: another name does nothing, the
// eyepiece milestone acts once, and the house's milestone within the first 13 s keeps the
// opening's reminder away.
TEST_F(TutorialGraphTest, TheMilestonesIgnoreOtherNamesAndRepeats) {
  {
    SCOPED_TRACE("another name");
    BuildTutorial();
    FaceOf(26)->Lock();
    FaceOf(33)->Lock();
    Milestone("SomethingElse");
    for (const char* flag : {"FirstActionDone", "RevealEventDone", "EyepieceEventDone",
                             "TimedLineDone", "RevealDone"})
      EXPECT_FALSE(Flag(flag)) << flag;
    EXPECT_TRUE(Locked(26));
    EXPECT_TRUE(Locked(33));
    EXPECT_FALSE(Goggles()->HasGoggles());
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
  {
    SCOPED_TRACE("the eyepiece milestone twice");
    BuildTutorial();
    FaceOf(33)->Lock();
    Milestone(Lit(39));
    EXPECT_TRUE(Goggles()->HasGoggles());
    EXPECT_FALSE(Locked(33));
    StepThroughBlocks();
    FaceOf(33)->Lock();
    FaceOf(27)->Unlock();
    Milestone(Lit(39));
    EXPECT_TRUE(Locked(33)) << "not unlocked again";
    EXPECT_FALSE(Locked(27)) << "not locked again";
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
  {
    SCOPED_TRACE("the house's milestone before the reminder");
    BuildTutorial();
    StartDirectly();
    StepUntilIdleCamera();
    ASSERT_EQ(Line(), Lit(2));
    StepSeconds(3.0f);
    Milestone(Lit(38));
    EXPECT_TRUE(Flag("FirstActionDone"));
    StepSeconds(14.0f);
    EXPECT_EQ(Message(), "") << "no reminder after the milestone";
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The text-off face hides whatever line shows, at any stage of the run.
TEST_F(TutorialGraphTest, TheTextOffFaceHidesAnyLine) {
  for (const char* stage : {"", "FirstActionDone", "RevealDone", "EyepieceFirstUseDone"}) {
    SCOPED_TRACE(stage);
    BuildTutorial();
    if (*stage != '\0') component_->SetFlag(stage, true);
    hint_text_->ShowText("OTHER", "", 0.0f);
    ASSERT_EQ(Line(), "OTHER");
    Arrive(27);
    StepSeconds(1.0f);
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Entering the tutorial's area the first time raises the second output once; another area or a
// second entry does nothing.
TEST_F(TutorialGraphTest, EnteringTheAreaRaisesTheSecondOutputOnce) {
  BuildTutorial();
  FaceOf(26)->Lock();
  controller_->SubLevelLoaded.Invoke(controller_, {"Elsewhere"});
  EXPECT_EQ(second_outputs_, 0);
  EXPECT_TRUE(Locked(26));
  controller_->SubLevelLoaded.Invoke(controller_, {Lit(31)});
  EXPECT_EQ(second_outputs_, 1);
  EXPECT_TRUE(Flag("AreaEnteredDone"));
  EXPECT_FALSE(Locked(26));
  controller_->SubLevelLoaded.Invoke(controller_, {Lit(31)});
  EXPECT_EQ(second_outputs_, 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The key dropped on its receiver: a wrong item starts nothing; the key leaves the inventory,
// the placed key shows and the gallery lever wakes with the camera on it.
TEST_F(TutorialGraphTest, OnlyTheKeyDroppedOnItsReceiverStartsTheGallery) {
  BuildTutorial();
  Collect(Lit(12));
  ASSERT_TRUE(inventory_->IsHeld(Lit(12)));
  auto* drop = Find(19)->GetComponent<InventoryDroppedOnReceiverEvent>();
  ASSERT_NE(drop, nullptr) << "added by the graph";
  drop->ValidItemDropped.Invoke(drop, {Lit(28)});
  EXPECT_FALSE(Active(21));
  EXPECT_TRUE(inventory_->IsHeld(Lit(12)));
  Find(22)->GetComponent<VisibilityController>()->SetVisibleForReason(
      false, VisibilityReason::kPlacedItem);
  drop->ValidItemDropped.Invoke(drop, {Lit(12)});
  EXPECT_FALSE(inventory_->IsHeld(Lit(12)));
  EXPECT_TRUE(Find(22)->GetComponent<VisibilityController>()->IsVisible());
  EXPECT_TRUE(Active(21));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(20));
  EXPECT_TRUE(Locked(13));
  EXPECT_TRUE(Spinning(23));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The attic's two handlers: the first visit shows its line once; after the eyepiece only the
// second acts, locking the way and swapping the two lights back.
TEST_F(TutorialGraphTest, TheAtticsTwoHandlersActBeforeAndAfterTheEyepiece) {
  BuildTutorial();
  Find(78)->AddComponent<engine::Light>();
  Find(67)->GetComponent<engine::Light>()->SetRenderMode(engine::LightRenderMode::kAuto);
  Arrive(26);
  EXPECT_EQ(Line(), Lit(16));
  EXPECT_EQ(hint_text_->Remaining() > 9.0f, true) << "shown for 10 s";
  EXPECT_TRUE(Active(28));
  EXPECT_FALSE(Locked(14));
  Arrive(20);
  hint_text_->ShowText("OTHER", "", 0.0f);
  Arrive(26);
  EXPECT_EQ(Line(), "OTHER") << "the line only once";
  Arrive(20);
  component_->SetFlag("EyepieceFirstUseDone", true);
  Arrive(26);
  EXPECT_TRUE(Locked(14));
  EXPECT_TRUE(Locked(34));
  EXPECT_EQ(ModeOf(78), engine::LightRenderMode::kForceVertex);
  EXPECT_EQ(ModeOf(67), engine::LightRenderMode::kForcePixel);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The examine lesson forbids leaving the examine view; closing it hands over the eyepiece; the
// eyepiece lesson's graph, on the same inventory, allows leaving again.
TEST_F(TutorialGraphTest, TheExamineLessonForbidsLeavingUntilTheEyepieceLessonAllowsIt) {
  Define(TUT_Eyepiece::kItem, 0);
  BuildTutorial();
  // The eyepiece lesson's own objects, and its graph, in the same scene.
  TUT_Eyepiece lesson_shape;
  LevelSkeleton lesson_skeleton = MakeSkeleton();
  lesson_skeleton.Build(game_scene_, lesson_shape);
  GameObject* lesson_item = lesson_skeleton.Find(TUT_Eyepiece::kItem);
  ASSERT_NE(lesson_item, nullptr);
  lesson_item->GetTransform()->SetPosition({0, 1.5f, 5});
  lesson_item->GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  AddClip(lesson_skeleton.Find(TUT_Eyepiece::kAnimated), TUT_Eyepiece::kClip, 0.25f);
  auto* lesson =
      GameObject::CreateIn(game_scene_, "EyepieceLesson")->AddComponent<TUT_EyepieceComponent>();
  Step();
  ASSERT_NE(lesson->Graph(), nullptr);
  Collect(Lit(28));
  Arrive(34);
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 200));
  EXPECT_EQ(Message(), Lit(18));
  Dismiss();
  EXPECT_TRUE(Active(44));
  TapItem(44);
  ASSERT_TRUE(ItemOf(44)->IsSolved());
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 60));
  EXPECT_EQ(Message(), Lit(26));
  Dismiss();
  EXPECT_EQ(Line(), Lit(27));
  EXPECT_FALSE(inventory_->ExamineExitAllowed());
  inventory_->ItemExamined.Invoke(inventory_, {Lit(28)});
  EXPECT_EQ(Line(), Lit(29));
  inventory_->ExitExamined.Invoke(inventory_, {Lit(28)});
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_FALSE(inventory_->IsHeld(Lit(28)));
  EXPECT_TRUE(Locked(10));
  EXPECT_TRUE(Locked(34));
  inventory_->ExitExamined.Invoke(inventory_, {Lit(28)});  // a second close: nothing more
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
  Step();
  EXPECT_TRUE(Goggles()->HasGoggles());
  EXPECT_EQ(Line(), Lit(20));
  EXPECT_TRUE(Flashing(goggles_flash_));
  EXPECT_FALSE(inventory_->ExamineExitAllowed()) << "still forbidden by the tutorial";

  // The eyepiece lesson: its solve lets the player leave the examine view again.
  FocusFace(lesson_skeleton.Find(TUT_Eyepiece::kFace));
  Tap(lesson_item->GetTransform()->Position());
  ASSERT_TRUE(lesson_item->GetComponent<PuzzleItem>()->IsSolved());
  StepThroughBlocks();
  Step();
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(Line(), TUT_Eyepiece::kLine);
  EXPECT_TRUE(Flashing(back_flash_));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The eyepiece at the eyepiece face: on, a sound, a pause and the how-to; off the first time,
// the way on opens. Off for the first time elsewhere sets the flag and skips the unlock for good.
TEST_F(TutorialGraphTest, TheFirstEyepieceSwitchOffOpensTheWayOnlyAtTheEyepieceFace) {
  for (bool at_the_face : {true, false}) {
    SCOPED_TRACE(at_the_face ? "at the eyepiece face" : "elsewhere first");
    BuildTutorial();
    for (int o : {10, 47, 26, 14}) FaceOf(o)->Lock();
    Arrive(46);
    GogglesOn();
    StepSeconds(5.1f);
    EXPECT_EQ(Message(), Lit(21));
    Dismiss();
    EXPECT_EQ(Line(), Lit(22));
    EXPECT_TRUE(Flashing(goggles_flash_));
    if (!at_the_face) {
      Arrive(20);
      GogglesOff();
      EXPECT_TRUE(Flag("EyepieceFirstUseDone"));
      Arrive(46);
    }
    GogglesOff();
    EXPECT_TRUE(Flag("EyepieceFirstUseDone"));
    if (at_the_face) {
      EXPECT_EQ(Message(), Lit(23));
      Dismiss();
      EXPECT_FALSE(Locked(10));
      EXPECT_EQ(FaceOf(46)->ParentFace(), FaceOf(10));
      EXPECT_EQ(FaceOf(100)->ParentFace(), FaceOf(10));
      for (int o : {47, 26, 14}) EXPECT_FALSE(Locked(o)) << Obj(o);
    } else {
      StepSeconds(3.0f);
      EXPECT_EQ(Message(), "");
      for (int o : {10, 47, 26, 14}) EXPECT_TRUE(Locked(o)) << Obj(o);
    }
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The eyepiece puzzle: the eyepiece forced on, then off behind a white fade 11.5 s later with the
// area locked; the lens box cutscene ends the lesson.
TEST_F(TutorialGraphTest, TheEyepiecePuzzleEndsBehindAWhiteFadeWithTheAreaLocked) {
  BuildTutorial();
  Goggles()->AddGoggles();
  component_->SetFlag("EyepieceFirstUseDone", true);
  Arrive(47);
  EXPECT_TRUE(Active(37));
  EXPECT_TRUE(Flag("EyepieceEventDone") == false);
  TapItem(37);
  ASSERT_TRUE(ItemOf(37)->IsSolved());
  EXPECT_TRUE(Goggles()->IsActive()) << "forced on";
  EXPECT_FALSE(Active(37)) << "set inactive";
  ASSERT_TRUE(StepUntil([&] { return controller_->IsCutscenePlaying(); }, 120));
  ASSERT_TRUE(StepUntil([&] { return Flag("EyepieceCutsceneDone"); }, 600));
  EXPECT_TRUE(Locked(26));
  EXPECT_TRUE(Locked(33));
  EXPECT_TRUE(Locked(47));
  EXPECT_FALSE(Locked(38));
  EXPECT_TRUE(Goggles()->IsActive()) << "until the fade";
  StepSeconds(11.0f);
  EXPECT_FALSE(Goggles()->IsActive());
  EXPECT_TRUE(StepUntil([&] { return Blocks() == 0; }, 120));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Putting the eyepiece on acts only in its two lessons: at the eyepiece face before the first
// switch-off, and after the eyepiece cutscene until the area was entered.
TEST_F(TutorialGraphTest, TheEyepieceSwitchOnActsOnlyInItsLessons) {
  struct Case {
    const char* name;
    int face;
    std::vector<const char*> flags;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"elsewhere before the first switch-off", 20, {}, "OTHER"},
      // After the reveal, so that the face's lingering hint stays out of it.
      {"before the eyepiece cutscene", 46, {"EyepieceFirstUseDone", "RevealDone"}, "OTHER"},
      {"after the eyepiece cutscene", 38, {"EyepieceFirstUseDone", "EyepieceCutsceneDone"}, Lit(25)},
      {"after the area",
       38,
       {"EyepieceFirstUseDone", "EyepieceCutsceneDone", "AreaEnteredDone"},
       "OTHER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    Goggles()->AddGoggles();
    for (const char* flag : c.flags) component_->SetFlag(flag, true);
    Arrive(c.face);
    hint_text_->ShowText("OTHER", "", 0.0f);
    GogglesOn();
    StepSeconds(6.0f);
    EXPECT_EQ(Message(), "") << "no how-to message";
    EXPECT_EQ(Line(), c.line);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The area door's touch starts one 5 s reminder before the area was entered; the eyepiece put
// on after its cutscene cancels it, and after the area the touch does nothing.
TEST_F(TutorialGraphTest, TheAreaDoorsReminderIsCancelledByTheEyepiece) {
  struct Case {
    const char* name;
    bool area_entered;
    bool eyepiece_on;
    std::string line;
  };
  for (const Case& c : {Case{"alone", false, false, Lit(34)},
                        Case{"eyepiece on", false, true, Lit(25)},
                        Case{"after the area", true, false, "OTHER"}}) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    Goggles()->AddGoggles();
    for (const char* flag : {"EyepieceFirstUseDone", "EyepieceCutsceneDone"})
      component_->SetFlag(flag, true);
    if (c.area_entered) component_->SetFlag("AreaEnteredDone", true);
    Arrive(38);
    hint_text_->ShowText("OTHER", "", 0.0f);
    auto* door = Find(62)->GetComponent<TouchInterface>();
    ASSERT_NE(door, nullptr);
    door->TouchStarted.Invoke(door, {});
    EXPECT_EQ(Flag("LateHintStarted"), !c.area_entered);
    StepSeconds(2.0f);
    if (c.eyepiece_on) GogglesOn();
    StepSeconds(5.0f);
    EXPECT_EQ(Line(), c.line);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Before the reveal, lingering 6 s on the eyepiece face shows the way back; leaving earlier
// cancels it. Its two handlers both run, the hint's first.
TEST_F(TutorialGraphTest, LingeringOnTheEyepieceFaceBeforeTheRevealShowsTheWayBack) {
  for (bool linger : {true, false}) {
    SCOPED_TRACE(linger ? "lingering" : "leaving early");
    BuildTutorial();
    Arrive(46);
    StepSeconds(linger ? 6.2f : 3.0f);
    if (!linger) Arrive(20);
    StepSeconds(4.0f);
    EXPECT_EQ(Line() == Lit(7), linger);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
  // After the reveal the hint is gone.
  BuildTutorial();
  component_->SetFlag("RevealDone", true);
  Arrive(46);
  StepSeconds(7.0f);
  EXPECT_FALSE(hint_text_->IsShowing());
}

// The key's reminders: its message with the cellar not yet reached starts a 5 s reminder that
// the eyepiece face (or the house) cancels.
TEST_F(TutorialGraphTest, TheKeysReminderIsCancelledAtTheEyepieceFace) {
  for (int face : {0, 46, 14}) {
    SCOPED_TRACE(face);
    BuildTutorial();
    Arrive(20);
    DismissPickup(18);
    EXPECT_TRUE(Flag("PickupMessageDone"));
    if (face != 0) Arrive(face);
    StepSeconds(5.5f);
    EXPECT_EQ(Line() == Lit(45), face == 0);
    Again();
  }
}

// The key's message by the face it is closed on: with the free-rotate step still open the pickup
// line waits 5 s and is left out at the cellar or its approach; once the step is done the house
// opens with its line 2 s later, except when the key's message closes at the cellar itself.
TEST_F(TutorialGraphTest, TheKeysMessageFollowsTheFaceItClosesOn) {
  struct Case {
    bool rotation_done;
    int face;
    bool pickup_line;
    bool house_opened;
  };
  for (const Case& c : {Case{false, 20, true, false}, Case{false, 91, false, false},
                        Case{false, 89, false, false}, Case{true, 89, false, false},
                        Case{true, 20, false, true}}) {
    SCOPED_TRACE(::testing::Message() << c.rotation_done << " at " << Obj(c.face));
    BuildTutorial();
    FaceOf(14)->Lock();
    if (c.rotation_done) component_->SetFlag("RotationStepDone", true);
    Arrive(c.face);
    hint_text_->ShowText("OTHER", "", 0.0f);
    DismissPickup(18);
    EXPECT_TRUE(Flag("PickupMessageDone"));
    EXPECT_EQ(!Locked(14), c.house_opened);
    StepSeconds(5.5f);
    EXPECT_EQ(Line() == Lit(45), c.pickup_line) << Line();
    EXPECT_EQ(Line() == Lit(7), c.house_opened) << Line();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The cellar wheel: solved before the cellar was reached it carries the camera there; after it,
// nothing. The journal's end shows its line once.
TEST_F(TutorialGraphTest, TheCellarWheelAndTheJournal) {
  BuildTutorial();
  Find(92)->GetComponent<RotationAnimator>()->SetRunning(true);
  FaceOf(89)->Lock();
  Solve(90);
  EXPECT_FALSE(Spinning(92));
  EXPECT_TRUE(Locked(91));
  EXPECT_FALSE(Locked(89));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(89));
  EXPECT_TRUE(Flag("RotationStepDone"));
  FaceOf(89)->Lock();
  ItemOf(90)->Unsolve();
  Solve(90);
  EXPECT_TRUE(Locked(89)) << "once the cellar was reached the wheel does nothing";

  auto* journal = Find(96)->GetComponent<Journal>();
  journal->ReachedEnd.Invoke(journal, {});
  EXPECT_EQ(Line(), Lit(7));
  hint_text_->ShowText("OTHER", "", 0.0f);
  journal->ReachedEnd.Invoke(journal, {});
  EXPECT_EQ(Line(), "OTHER");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The crank's solve switches the hidden group on; the lever's leads nowhere.
TEST_F(TutorialGraphTest, OnlyTheCranksSolveSwitchesTheHiddenGroup) {
  BuildTutorial();
  auto* group = Find(64)->GetComponent<ObjectGroupToggle>();
  ASSERT_NE(group, nullptr);
  auto* sparks =
      GameObject::CreateIn(game_scene_, "Sparks")->AddComponent<engine::ParticleSystem>();
  group->SetParticleSystems({sparks});
  Step();
  group->SetActive(false, true);
  ASSERT_FALSE(sparks->IsPlaying());
  Solve(85);
  EXPECT_FALSE(sparks->IsPlaying());
  Solve(84);
  EXPECT_TRUE(sparks->IsPlaying());
}

// Back at the house with the key: the house cutscene once, with the HUD hidden for it; later
// visits show the line after 0.5 s. A cutscene object without its cutscene (broken data) ends
// the chain with one error naming it, and the HUD stays hidden.
TEST_F(TutorialGraphTest, TheHouseCutscenePlaysOnceAndAMissingOneLeavesTheHudHidden) {
  for (bool playable : {true, false}) {
    SCOPED_TRACE(playable ? "cutscene" : "no cutscene");
    BuildTutorial(std::string(), [&](LevelSkeleton& skeleton) {
      if (!playable) skeleton.WithoutComponent(Obj(94));
    });
    component_->SetFlag("PickupMessageDone", true);
    FaceOf(13)->Lock();
    controller_->FocusOnFaceSimple(Find(14));
    Step();
    EXPECT_TRUE(Flag("LensCutsceneStarted"));
    EXPECT_TRUE(Locked(10));
    EXPECT_FALSE(hud_buttons_->BlocksRaycasts()) << "the HUD is hidden for the cutscene";
    StepSeconds(3.0f);
    if (!playable) {
      EXPECT_FALSE(hud_buttons_->BlocksRaycasts());
      EXPECT_EQ(Message(), "");
      EXPECT_TRUE(Locked(13));
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                    std::string("the object ") + Obj(94) + " has no cutscene"))
          << Logged().Dump();
      Again();
      continue;
    }
    EXPECT_TRUE(hud_buttons_->BlocksRaycasts());
    EXPECT_EQ(Message(), Lit(41));
    Dismiss();
    EXPECT_EQ(Line(), Lit(4));
    EXPECT_FALSE(Locked(13));
    // Again at the house: only the line, after half a second.
    Arrive(20);
    hint_text_->ShowText("OTHER", "", 0.0f);
    controller_->FocusOnFaceSimple(Find(14));
    Step();
    EXPECT_FALSE(controller_->IsCutscenePlaying());
    StepSeconds(0.6f);
    EXPECT_EQ(Line(), Lit(4));
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The house's lesson waits for the second pickup's message and ends with the reveal or the
// attic's timed line: in each of these states a visit to the house does nothing.
TEST_F(TutorialGraphTest, TheHouseIgnoresVisitsOutsideItsLesson) {
  struct Case {
    const char* name;
    std::vector<const char*> flags;
  };
  for (const Case& c : {Case{"before the pickup's message", {}},
                        Case{"after the reveal", {"PickupMessageDone", "RevealDone"}},
                        Case{"after the timed line", {"PickupMessageDone", "TimedLineDone"}}}) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    for (const char* flag : c.flags) component_->SetFlag(flag, true);
    hint_text_->ShowText("OTHER", "", 0.0f);
    controller_->FocusOnFaceSimple(Find(14));
    Step();
    EXPECT_FALSE(Flag("LensCutsceneStarted"));
    EXPECT_FALSE(controller_->IsCutscenePlaying());
    EXPECT_FALSE(Locked(10));
    EXPECT_TRUE(hud_buttons_->BlocksRaycasts());
    StepSeconds(3.0f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Line(), "OTHER");
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The upper faces through taps: the attic dial, the roof cutscene and its crank, the hatch's
// message, then the house opens the study, whose drawer wakes.
TEST_F(TutorialGraphTest, TheUpperFacesLeadFromTheAtticDialToTheStudy) {
  BuildTutorial();
  Find(78)->AddComponent<engine::Light>();
  Arrive(14);
  EXPECT_FALSE(Locked(10)) << "before the roof the house changes no lock";
  Arrive(26);
  ASSERT_TRUE(Active(28));
  TapItem(28);
  ASSERT_TRUE(ItemOf(28)->IsSolved());
  ASSERT_TRUE(StepUntil([&] { return Active(32); }, 900));
  EXPECT_TRUE(Active(30));
  EXPECT_TRUE(Active(31));
  EXPECT_TRUE(Locked(27));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(29));

  TapItem(32);
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 900));
  EXPECT_TRUE(Locked(29));
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(33));
  EXPECT_EQ(Message(), Lit(17));
  Dismiss();
  EXPECT_TRUE(Flag("ArrivalMessageDone"));
  EXPECT_EQ(Line(), Lit(7));
  EXPECT_FALSE(Locked(14));

  Arrive(14);
  EXPECT_TRUE(Locked(10));
  EXPECT_TRUE(Locked(89));
  EXPECT_FALSE(Locked(34));
  EXPECT_FALSE(Locked(100));
  EXPECT_EQ(FaceOf(46)->ParentFace(), FaceOf(34));
  EXPECT_EQ(Line(), Lit(8));
  EXPECT_TRUE(Locked(26));
  EXPECT_EQ(ModeOf(67), engine::LightRenderMode::kForceVertex);
  EXPECT_EQ(ModeOf(78), engine::LightRenderMode::kForcePixel);

  Arrive(34);
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 120));
  EXPECT_EQ(Message(), Lit(18));
  Dismiss();
  EXPECT_TRUE(Active(44));
  EXPECT_TRUE(Locked(14));
  // Arriving at the hatch again shows nothing.
  FaceOf(33)->Unlock();
  Arrive(33);
  StepSeconds(0.5f);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Blocks(), 0);
}

// The gallery chain through taps: the lever runs the mechanism and wakes the wheel, the wheel
// wakes the chain lock; each marker stops when its item is solved.
TEST_F(TutorialGraphTest, TheGalleryChainWakesItsItemsOneAfterAnother) {
  BuildTutorial();
  ItemOf(21)->SetState(2);
  auto* mechanism_touch = Find(24)->GetComponent<TouchInterface>();
  ASSERT_NE(mechanism_touch, nullptr);
  Find(23)->GetComponent<RotationAnimator>()->SetRunning(true);
  Arrive(20);
  TapItem(21);
  ASSERT_TRUE(ItemOf(21)->IsSolved());
  EXPECT_FALSE(Spinning(23));
  EXPECT_FALSE(mechanism_touch->Enabled()) << "the mechanism's touch is switched off";
  ASSERT_TRUE(StepUntil([&] { return Active(53); }, 900));
  EXPECT_TRUE(Spinning(54));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(55));
  TapItem(53);
  EXPECT_FALSE(Spinning(54));
  ASSERT_TRUE(StepUntil([&] { return Active(63); }, 900));
  EXPECT_EQ(Line(), Lit(33));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(56));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the first output and restored in a fresh World: the flags are back, the finished
// steps stay finished, and the run goes on to the second output.
TEST_F(TutorialGraphTest, AfterTheFirstOutputASaveAndRestoreGoesOnToTheSecond) {
  BuildTutorial();
  component_->SetFlag("LightingSequenceStarted", true);
  auto* source = Find(6)->GetComponent<FadeAnimationEventSource>();
  source->Fired.Invoke(source, {});
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 8 * 60));
  Dismiss();
  ASSERT_EQ(first_outputs_, 1);
  std::string saved = SavedGameScene();

  Again();
  BuildTutorial(saved);
  for (const char* flag : {"LightingSequenceStarted", "FinaleStarted", "RevealDone"})
    EXPECT_TRUE(Flag(flag)) << flag;
  RaiseGameLoaded();
  source = Find(6)->GetComponent<FadeAnimationEventSource>();
  source->Fired.Invoke(source, {});
  StepSeconds(8.0f);
  EXPECT_EQ(Message(), "") << "the flash's steps are not replayed";
  EXPECT_EQ(first_outputs_, 0);
  controller_->SubLevelLoaded.Invoke(controller_, {Lit(31)});
  EXPECT_EQ(second_outputs_, 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
