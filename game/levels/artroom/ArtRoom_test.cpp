// The art room graph's declaration against its level design: the nodes by class, the object
// variables and the names they share, the 18 event sources in subscription order with the two
// command handlers, the solution reads, the per-frame order and the exposed flag.
#include "game/levels/artroom/ArtRoom.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/levels/artroom/ArtRoomTestSupport.h"
#include "game/levels/dollshouse/DollsHouseData.h"

namespace cindral::levels {
namespace {

using ArtRoomStructureTest = testing::GraphStructureTest;

// The level's 108 nodes and one more: the side reward's dismissal wakes the final puzzle and the
// sealed item, which start asleep.
TEST_F(ArtRoomStructureTest, TheGraphHasItsHundredAndNineNodesByClassAndItsCalls) {
  ArtRoom graph;
  Describe(graph);
  const std::map<std::string, int> expected = {
      {"PlaySavedAnimationNode", 13},
      {"SetPuzzleStateNode", 13},
      {"ToggleVisibilityNode", 11},
      {"WaitNode", 10},
      {"SetHintAvailableNode", 9},
      {"SaveProgressAndCheckpointNode", 8},
      {"UnlockFaceNode", 7},
      {"CompareStringNode", 7},
      {"LockFaceNode", 5},
      {"GetIntFromBlackboardNode", 5},
      {"FocusOnFaceNode", 4},
      {"TriggerCutsceneNode", 3},
      {"ToggleGogglesNode", 2},
      {"ScreenFlashNode", 2},
      {"SaveProgressNode", 2},
      {"PlaceInventoryItemNode", 2},
      {"CompareGameObjectsNode", 2},
      {"SetBlackboardBoolNode", 1},
      {"GetBoolFromBlackboardNode", 1},
      {"SendCrossSceneEventNode", 1},
      {"CompareBoolNode", 1},
      // Not node objects: 15 dial turns, 5 HUD switches and five single calls.
      {"MethodStepNode", 25},
  };
  EXPECT_EQ(NodesByClass(), expected) << dump_;
  EXPECT_NE(dump_.find("nodes 134\n"), std::string::npos);
  EXPECT_NE(dump_.find("  MethodStepNode x25: Segment01 Segment02 Segment03 Segment04 Segment05 "
                       "Segment06 Segment07 Segment08 Segment09 Segment10 Segment11 Segment12 "
                       "Segment13 Segment14 Segment15 Hud1 Hud2 Hud3 Hud4 Hud5 CurrentFace1 "
                       "UnlockArea1 ExitArea1 SolveOnDrop1 SetSolvedFlag1\n"),
            std::string::npos)
      << dump_;
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 133 object variables over 64 names (the final puzzle woken by the side reward among them), and
// the current face that only the switch chain writes: 131 lookups by name besides the two shared
// command sources.
TEST_F(ArtRoomStructureTest, TheObjectVariablesShareTheirNamesAsTheLevelHasThem) {
  ArtRoom graph;
  Describe(graph);
  EXPECT_NE(dump_.find("bindings 134\n"), std::string::npos) << dump_;
  std::map<std::string, int> uses;
  int looked_up = 0;
  for (int o = 1; o <= ArtRoom::kObjectCount; ++o) {
    const char* name = ArtRoom::ObjectName(o);
    if (name == nullptr) continue;
    ++uses[name];
    if (std::string(name) != engine::ScriptMaster::kObjectName) ++looked_up;
  }
  EXPECT_EQ(uses.size(), 64u);
  EXPECT_EQ(looked_up, 131);
  EXPECT_EQ(ArtRoom::ObjectName(134), nullptr);
  EXPECT_NE(dump_.find("  O134 <written by relays>\n"), std::string::npos);
  EXPECT_EQ(uses["CindralController"], 12);
  EXPECT_EQ(uses["ART_SecretPanel"], 7) << "the revealed puzzle";
  EXPECT_EQ(uses["ART_DialA2"], 4);
  std::map<int, int> objects_by_uses;
  for (const auto& [name, count] : uses) {
    if (name == "CindralController" || name == "ART_SecretPanel" || name == "ART_DialA2") continue;
    ++objects_by_uses[count];
  }
  // The other nine dials and seven more objects three times, 17 twice (the command source
  // among them), 28 once.
  EXPECT_EQ(objects_by_uses, (std::map<int, int>{{1, 28}, {2, 17}, {3, 16}}));
  EXPECT_EQ(uses[kArtRoomFinalPuzzle], 1) << "woken with the sealed item";
  for (const char* dial : {"ART_DialA1", "ART_DialB1", "ART_DialB4", "ART_DialC1", "ART_DialC4"})
    EXPECT_EQ(uses[dial], 3) << dial;
  // The linked puzzle's name is also the doll's house's target of the cross-scene activation.
  EXPECT_EQ(uses[kArtRoomLinkedPuzzle], 1);
  EXPECT_EQ(Line("subscriptions:"),
            "subscriptions: node events 63, scene events 43, shared events 2");
}

TEST_F(ArtRoomStructureTest, TheEighteenEventSourcesSubscribeInTheirOrder) {
  ArtRoom graph;
  Describe(graph);
  const std::string loaded = " events CindralController (Sub Level Loaded)";
  const std::string solved = " events PuzzleItemSolvedEvent (On Solved, On Unsolved)";
  const std::string dropped =
      " events InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item "
      "Dropped Inactive)";
  const std::string item = " events PuzzleItem (On Solved, On UnSolved, LockedTouch)";
  const std::string pickup =
      " events InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, LockedTouch)";
  EXPECT_EQ(EventBindings(false),
            (std::vector<std::string>{
                "O014" + loaded, "O015" + solved, "O016" + dropped, "O017" + solved,
                "O018" + dropped, "O019" + loaded, "O020" + item, "O021" + loaded, "O022" + loaded,
                "O023" + loaded, "O024" + solved, "O025" + solved, "O026" + pickup, "O027" + item,
                "O028" + solved, "O029" + pickup, "O030" + pickup, "O031" + pickup}))
      << dump_;
  EXPECT_EQ(EventBindings(true),
            (std::vector<std::string>{"O012 events DebugCommandEventNode (On Button Pressed)",
                                      "O013 events DebugCommandEventNode (On Button Pressed)"}));
  // The controller for the face query, then the ten dials, then the shared pass.
  EXPECT_NE(dump_.find("bindings 134\n  O001 \"CindralController\"\n  O002 \"ART_DialA1\" kind "
                       "PuzzleItemRotateSegments\n"),
            std::string::npos)
      << dump_;
  EXPECT_NE(dump_.find("  O011 \"ART_DialC4\" kind PuzzleItemRotateSegments\n  O012 <script "
                       "master> shared"),
            std::string::npos);
}

TEST_F(ArtRoomStructureTest, SolutionReadsFrameOrderAndTheFlagAreDeclared) {
  ArtRoom graph;
  Describe(graph);
  EXPECT_NE(dump_.find("properties 10\n  solutionA1 on O002\n  solutionA2 on O003\n"
                       "  solutionB1 on O004\n  solutionB2 on O005\n  solutionB3 on O006\n"
                       "  solutionB4 on O007\n  solutionC1 on O008\n  solutionC2 on O009\n"
                       "  solutionC3 on O010\n  solutionC4 on O011\n"),
            std::string::npos)
      << dump_;
  std::string order = "per frame:";
  for (int k = 1; k <= 13; ++k) order += (k < 10 ? " Anim0" : " Anim") + std::to_string(k);
  for (int k = 1; k <= 10; ++k) order += (k < 10 ? " Delay0" : " Delay") + std::to_string(k) + "*";
  EXPECT_EQ(Line("per frame:"), order);
  EXPECT_NE(dump_.find("  keepSwitchOpen bool false exposed keepSwitchOpen\n"), std::string::npos);
  int exposed = 0;
  for (const engine::GraphTable::Variable& variable : graph.Table()->Variables())
    if (!variable.exposed.empty()) ++exposed;
  EXPECT_EQ(exposed, 1);
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The doll's house plays its art-room cutscene on the name its nineteenth comparison holds: the
// art room's exit sends that one.
TEST(ArtRoomExitEventTest, IsTheOneTheDollsHouseCompares) {
  EXPECT_STREQ(kArtRoomExitEvent, dollshouse::CompareStringB(19));
}

}  // namespace
}  // namespace cindral::levels
