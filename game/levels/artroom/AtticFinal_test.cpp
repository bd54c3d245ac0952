// The attic graph's declaration against its level design: the node instances by class, the
// object variables and the names they share, the events the hook-up and the shared pass
// subscribe in their order, the node events in Awake's order, the per-frame order and the flags.
#include "game/levels/artroom/AtticFinal.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/vscript/GraphTable.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/levels/artroom/ArtRoomTestSupport.h"

namespace cindral::levels {
namespace {

using AtticStructureTest = testing::GraphStructureTest;

TEST_F(AtticStructureTest, TheGraphHasItsSixtySixNodesAndTwentyOneCallsByClass) {
  AtticFinal graph;
  Describe(graph);
  const std::map<std::string, int> expected = {
      {"TriggerCutsceneNode", 5},
      {"WaitNode", 6},
      {"FadeNode", 2},
      {"PlayAudioEventSourceNode", 1},
      {"ToggleGogglesNode", 1},
      {"CompareGogglesStateNode", 1},
      {"CompareStringNode", 5},
      {"CompareGameObjectsNode", 1},
      {"SetPuzzleStateNode", 7},
      {"PlaceInventoryItemNode", 3},
      {"SetBoolNode", 3},
      {"LogicalAndNode", 1},
      {"SetHintAvailableNode", 12},
      {"SaveProgressAndCheckpointNode", 6},
      {"LevelCompleteNode", 1},
      {"ToggleVisibilityNode", 3},
      {"ToggleComponentNode", 2},
      {"PlaySavedAnimationNode", 2},
      {"UnlockFaceNode", 1},
      {"LockFaceNode", 1},
      {"ManualSwitchNode", 1},
      {"CompareBoolNode", 1},
      // Not node objects: the direct component calls.
      {"MethodStepNode", 21},
  };
  EXPECT_EQ(NodesByClass(), expected) << dump_;
  EXPECT_NE(dump_.find("nodes 87\n"), std::string::npos);
  EXPECT_NE(dump_.find("  MethodStepNode x21: Hud01 Hud02 Hud03 Hud04 Hud05 Hud06 Hud07 Hud08 "
                       "Hud09 Hud10 Hud11 Preset1 Preset2 Preset3 Reactor1 Reactor2 Reactor3 "
                       "Features1 Features2 Group1 Movie1\n"),
            std::string::npos)
      << dump_;
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 87 object variables over 47 names: 79 with previous copies, the two post-effect stacks the
// calls use, five shared sources and the moved object that only the third mover writes. The
// three movers and the second and third entries are their own hint targets.
TEST_F(AtticStructureTest, TheObjectVariablesShareTheirNamesAsTheLevelHasThem) {
  AtticFinal graph;
  Describe(graph);
  EXPECT_NE(dump_.find("bindings 87\n"), std::string::npos) << dump_;
  std::set<std::string> names;
  std::map<std::string, int> uses;
  for (int o = 1; o <= AtticFinal::kObjectCount; ++o) {
    if (const char* name = AtticFinal::ObjectName(o)) {
      names.insert(name);
      ++uses[name];
    }
  }
  EXPECT_EQ(names.size(), 47u);
  EXPECT_EQ(AtticFinal::ObjectName(87), nullptr) << "the moved object is looked up by nobody";
  EXPECT_NE(dump_.find("  O087 <written by relays>\n"), std::string::npos);
  EXPECT_EQ(uses["CindralController"], 12) << "the cutscene source and eleven HUD calls";
  EXPECT_EQ(uses["FIN_OfferingStand"], 5) << "two drop checks, made active, hinted, disabled";
  EXPECT_EQ(uses["FIN_Environment"], 4);
  EXPECT_EQ(uses["FIN_CameraEffects"], 2);
  for (const char* shared :
       {"FIN_OfferingFace", "FIN_MusicBox", "FIN_EntryA", "FIN_Locket", "FIN_MoviePlayer"})
    EXPECT_EQ(uses[shared], 2) << shared;
  // An event source, its hint made available and taken away, or made active and hinted.
  for (const char* hinted : {"FIN_MoverA", "FIN_MoverB", "FIN_MoverC", "FIN_EntryB", "FIN_EntryC"})
    EXPECT_EQ(uses[hinted], 3) << hinted;
  // The art room's final item and the puzzle that reveals it carry the art room's names.
  EXPECT_EQ(uses[kArtRoomFinalItem], 1);
  EXPECT_EQ(uses[kArtRoomFinalPuzzle], 1);
  EXPECT_EQ(Line("subscriptions:"),
            "subscriptions: node events 42, scene events 37, shared events 5");
}

TEST_F(AtticStructureTest, TheHookUpAndTheSharedPassSubscribeInTheirOrder) {
  AtticFinal graph;
  Describe(graph);
  const std::vector<std::string> scene = {
      "O008 events PuzzleItemEnterSubLevel (Entered, On Solved, On UnSolved, LockedTouch)",
      "O009 events ScriptedMover (Departed)",
      "O010 events PuzzleItemEnterSubLevel (Entered, On Solved, On UnSolved, LockedTouch)",
      "O011 events PuzzleItemEnterSubLevel (Entered, On Solved, On UnSolved, LockedTouch)",
      "O012 events ScriptedMover (Departed)",
      "O013 events ScriptedMover (Departed)",
      "O014 events InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, "
      "Item Dropped Inactive)",
      "O015 events InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, "
      "Item Dropped Inactive)",
      "O016 events InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, "
      "LockedTouch)",
      "O017 events InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, "
      "LockedTouch)",
      "O018 events InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, "
      "Item Dropped Inactive)",
      "O019 events FullScreenMoviePlayer (MovieFinished)",
      "O020 events Face (On Focused, On Unfocused, On Arrived)",
      "O021 events EnvironmentSwitcher (Switched)",
  };
  EXPECT_EQ(EventBindings(false), scene) << dump_;
  const std::vector<std::string> shared = {
      "O003 events DebugCommandEventNode (On Button Pressed)",
      "O004 events DebugCommandEventNode (On Button Pressed)",
      "O005 events DebugCommandEventNode (On Button Pressed)",
      "O006 events DebugCommandEventNode (On Button Pressed)",
      "O007 events CindralController (Cutscene Finished)",
  };
  EXPECT_EQ(EventBindings(true), shared) << dump_;
  // The post-effect stacks come first, before the shared pass, and are only called.
  EXPECT_NE(dump_.find("bindings 87\n  O001 \"FIN_CameraEffects\" kind QMPostFXStack\n"
                       "  O002 \"FIN_CameraEffects\"\n  O003 <script master> shared"),
            std::string::npos)
      << dump_;
}

TEST_F(AtticStructureTest, NodeEventsFrameOrderFlagsAndTheGateAreDeclared) {
  AtticFinal graph;
  Describe(graph);
  EXPECT_EQ(EventNodes(graph),
            (std::vector<std::string>{"Cutscene1", "Fade1", "Fade2", "Sound1", "Cutscene2",
                                      "Cutscene3", "Place1", "Place2", "Cutscene4", "Cutscene5",
                                      "Place3", "Vis1", "Component1", "Anim1", "Component2",
                                      "Anim2", "Vis2", "Vis3", "Switch1"}));
  EXPECT_EQ(Line("per frame:"),
            "per frame: Sound1 Anim1 Anim2 Delay1* Delay2* Delay3* Delay4* Delay5* Delay6*");
  for (const char* variable : {"  artRoomItemPlaced bool false exposed artRoomItemPlaced\n",
                               "  atticItemPlaced bool false exposed atticItemPlaced\n",
                               "  namedCutsceneSaved bool false exposed namedCutsceneSaved\n",
                               "  closingMovieRequested bool false\n"})
    EXPECT_NE(dump_.find(variable), std::string::npos) << variable << dump_;
  int exposed = 0;
  for (const engine::GraphTable::Variable& variable : graph.Table()->Variables())
    if (!variable.exposed.empty()) ++exposed;
  EXPECT_EQ(exposed, 3);
  EXPECT_NE(dump_.find("gate O019.MovieFinished armed by closingMovieRequested\n"),
            std::string::npos)
      << dump_;
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
