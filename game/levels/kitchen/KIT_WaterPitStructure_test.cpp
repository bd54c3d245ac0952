// The water pit's declaration against its shape: nodes by class, the names it binds and what it
// hears, its variables with the four exposed, its external input and frame order.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/vscript/GraphTable.h"
#include "game/levels/kitchen/KIT_WaterPit.h"
#include "game/levels/kitchen/KitchenTestSupport.h"

namespace cindral::levels {
namespace {

using WaterPitStructureTest = testing::KitchenGraphTest;

// The title's numbers add up in the dump: 104 N nodes and 33 M steps give the 137 of its first
// line, and 98 bindings share 42 object names. Adding, removing or renumbering a node changes
// these lines, and the play tests reach some ids directly, such as V010, N005 and M001.
TEST_F(WaterPitStructureTest, HundredAndFourNodesThirtyThreeStepsAndFortyTwoObjectsInNinetyEight) {
  KIT_WaterPit graph;
  // The graph stands alone here, with no component around it, so the dump shows what its
  // constructor declares and not what a running level resolves.
  const std::string dump = Structure(graph);
  // Names are spelled out instead of taken from the constants, so a renamed object or exposed
  // variable fails here. Two things are pinned only in part: the MethodStepNode entry stops after
  // M001, leaving the other step ids open, and V007 to V009 count towards the 11 variables without
  // a line of their own.
  ExpectLines(
      dump,
      {"nodes 137\n",
       "  AddToInventoryNode x1: N071\n",
       "  CompareBoolNode x5: N014 N024 N027 N031 N104\n",
       "  CompareIntNode x1: N005\n",
       "  CompareStringNode x2: N046 N102\n",
       "  FocusOnFaceNode x5: N061 N074 N080 N091 N095\n",
       "  LockFaceNode x7: N036 N052 N059 N072 N078 N089 N093\n",
       "  LogicalAndNode x1: N021\n",
       "  MethodStepNode x33: M001 ",
       "  PlaceInventoryItemNode x3: N043 N057 N065\n",
       "  PlaySavedAnimationNode x7: N003 N010 N011 N040 N042 N085 N092\n",
       "  SaveProgressAndCheckpointNode x10: N053 N056 N064 N069 N077 N081 N088 N098 N099 N101\n",
       "  SaveProgressNode x5: N015 N022 N032 N037 N041\n",
       "  SetBlackboardBoolNode x4: N006 N023 N035 N050\n",
       "  SetBoolNode x6: N016 N019 N020 N033 N045 N049\n",
       "  SetHintAvailableNode x14: N007 N008 N009 N026 N029 N030 N051 N055 N068 N076 N086 N087 "
       "N097 N100\n",
       "  SetHintSetNode x2: N025 N054\n",
       "  SetPuzzleStateNode x10: N001 N002 N044 N058 N062 N063 N066 N067 N075 N096\n",
       "  SetStringNode x4: N013 N028 N038 N103\n",
       "  ToggleVisibilityNode x6: N004 N012 N039 N047 N070 N082\n",
       "  TriggerCutsceneNode x3: N017 N034 N048\n",
       "  UnlockFaceNode x5: N060 N073 N079 N090 N094\n",
       "  WaitNode x3: N018 N083 N084\n",
       "bindings 98\n",
       "  O001 \"KIT_PitHookSlot\" kind PuzzleItemReceiveInventory events "
       "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item Dropped "
       "Inactive)\n",
       "  O007 \"KIT_PitBells\" kind PuzzleItemBells events PuzzleItemSolvedEvent (On Solved, On "
       "Unsolved)\n",
       "  O008 \"KIT_WaterPitTap\" kind PuzzleItemRotateSegments events PuzzleItemRotateSegments "
       "(On Finished Moving)\n",
       "  O009 \"KIT_PitBucketPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "variables 11\n",
       "  V001 bool false exposed firstDiversionDone\n",
       "  V002 bool false exposed pitCutscenePlayed\n",
       "  V003 string Dry exposed flowText\n",
       "  V004 bool false exposed plugPlaced\n",
       "  V005 bool false\n",
       "  V006 bool false\n",
       "  V010 int 0\n",
       "  V011 bool false\n",
       "nested 0\n",
       "external input X001 \"Activate Water Supply\"\n",
       "per frame: N003 N085 N092 N040 N010 N042 N011 N018* N083* N084*\n",
       "subscriptions: node events 43, scene events 26, shared events 0\n"});
  // The search runs from the first V005 to the end of the dump, so it relies on the exposed four
  // being listed before it. Without a V005 it would find nothing and pass, which the V005 line
  // expected above rules out.
  EXPECT_EQ(dump.find("exposed", dump.find("V005")), std::string::npos) << "four exposed only";

  // Ten of the 98 variables carry subscriptions; 42 names in all.
  std::set<std::string> names;
  // Counts bindings, not events: O001 alone listens to three events and adds one.
  int sources = 0;
  for (const engine::GraphTable::Binding& binding : graph.Table()->Bindings()) {
    // Several bindings can name the same object; the set folds them, which is how 98 become 42.
    names.insert(binding.object->BindingName());
    if (binding.events != nullptr) ++sources;
  }
  EXPECT_EQ(names.size(), 42u);
  EXPECT_EQ(sources, 10);
  // Checked last, so it also covers errors logged while the graph was built and dumped.
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
