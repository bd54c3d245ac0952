// The kitchen area graph's declaration against its shape: its 31 nodes in creation order with
// the stove and the water pit nested at their places, 35 object variables in nine listener
// sets, its four text variables, its four method steps and its frame order.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "engine/vscript/GraphTable.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/kitchen/Kitchen.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/levels/kitchen/KitchenTestSupport.h"

namespace cindral::levels {
namespace {

using KitchenStructureTest = testing::KitchenGraphTest;

TEST_F(KitchenStructureTest, ThirtyOneNodesTheTwoNestedGraphsAndThirtyFiveObjectsInNineSets) {
  Kitchen graph;
  const std::string dump = Structure(graph);
  ExpectLines(
      dump,
      {"nodes 35\n", "  CheckIncomingEventNode x2: N002 N006\n",
       "  CompareStringNode x2: N007 N009\n", "  FocusOnFaceNode x1: N020\n",
       "  LockFaceNode x2: N005 N021\n", "  LogNode x1: N001\n",
       "  MethodStepNode x4: M001 M002 M003 M004\n", "  PlaySavedAnimationNode x2: N017 N031\n",
       "  SaveProgressAndCheckpointNode x2: N023 N027\n",
       "  SendCrossSceneEventNode x3: N003 N010 N024\n", "  SetHintAvailableNode x1: N019\n",
       "  SetPuzzleStateNode x4: N004 N014 N015 N018\n", "  ToggleComponentNode x1: N011\n",
       "  ToggleGogglesNode x1: N025\n", "  ToggleVisibilityNode x5: N013 N016 N028 N029 N030\n",
       "  TriggerCutsceneNode x2: N012 N026\n", "  UnlockFaceNode x2: N008 N022\n", "bindings 35\n",
       "  H001 <script master> shared kind DebugCommandEventNode events DebugCommandEventNode (On "
       "Button Pressed)\n",
       "  O001 \"CindralController\" kind ReceiveCrossSceneEventNode events "
       "ReceiveCrossSceneEventNode (Event Received)\n",
       "  O002 \"CindralController\" kind ReceiveCrossSceneEventNode events "
       "ReceiveCrossSceneEventNode (Event Received)\n",
       "  O005 \"KIT_PantryKnob\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On Solved, "
       "On Unsolved)\n",
       "  O012 \"KIT_PantryJarPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "variables 4\n", "nested 2\n", "  G001 KIT_Stove\n", "  G002 KIT_WaterPit\n",
       "per frame: G001 G002 N017 N031\n",
       // 23 node events and the stove's output.
       "subscriptions: node events 24, scene events 16, shared events 2\n"});

  // Creation order: the stove first, the water pit after the first event check.
  const engine::GraphTable& table = *graph.Table();
  ASSERT_EQ(table.NestedGraphs().size(), 2u);
  EXPECT_EQ(table.NestedGraphs()[0].label, Kitchen::kStoveLabel);
  EXPECT_EQ(table.NestedGraphs()[1].label, Kitchen::kWaterPitLabel);
  EXPECT_EQ(table.NestedGraphs()[0].graph, &graph.Stove());
  EXPECT_EQ(table.NestedGraphs()[1].graph, &graph.WaterPit());
  int sets = 0;
  for (const engine::GraphTable::Binding& binding : table.Bindings())
    if (binding.events != nullptr) ++sets;
  EXPECT_EQ(sets, 9);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The doll's house starts the water supply with the event of its first sender, reveals the
// pantry with that of its eighth and plays its kitchen cutscene on the name its twentieth
// comparison holds: the kitchen hears and sends those.
TEST(KitchenEventNamesTest, AreTheOnesTheDollsHouseSendsAndCompares) {
  EXPECT_STREQ(kitchen::kWaterPitEvent, dollshouse::kCrossSceneEvents[dollshouse::kSentEvent[1]]);
  EXPECT_STREQ(kitchen::kRevealEvent, dollshouse::kCrossSceneEvents[dollshouse::kSentEvent[8]]);
  EXPECT_STREQ(kitchen::kFinishedEvent, dollshouse::CompareStringB(20));
}

// The house's area 4 is the kitchen's scene, and what it wakes there across scenes is the
// pantry's knob and the bolt before it, nothing the kitchen does not hold.
TEST(KitchenEventNamesTest, TheHousesAreaFourTargetsAreThePantrysKnobAndBolt) {
  EXPECT_STREQ(dollshouse::kAreas[4], kKitchenScene);
  EXPECT_STRNE(dollshouse::kAreas[3], kKitchenScene);
  std::set<std::string> targets(std::begin(dollshouse::kStateTargets),
                                std::end(dollshouse::kStateTargets));
  EXPECT_EQ(targets, (std::set<std::string>{kitchen::kFirstItem, kitchen::kPredecessorItem}));
}

}  // namespace
}  // namespace cindral::levels
