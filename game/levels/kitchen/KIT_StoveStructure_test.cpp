// The stove's declaration against its shape: nodes by class, the names it binds, what it hears
// in which order, its variables, properties, external output and frame order.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/kitchen/KIT_Stove.h"
#include "game/levels/kitchen/KitchenTestSupport.h"

namespace cindral::levels {
namespace {

using StoveStructureTest = testing::KitchenGraphTest;

// Pins the graph's wiring as text, so adding, removing or renumbering a node breaks it even when
// the stove still plays the same. An intended change to the graph needs the matching lines changed
// with it.
TEST_F(StoveStructureTest, TheGraphHasItsSeventyEightNodesAndHearsFortyFiveSceneEvents) {
  // Constructed directly, without its component, so what is checked is the declaration and not a
  // running stove.
  KIT_Stove graph;
  const std::string dump = Structure(graph);
  // The 78 nodes numbered N and the ten method steps numbered M add up to the 88 of the first
  // line. The eight save nodes match the eight checkpoint names in KIT_StoveData.h. V001 marks the
  // ash slider as retired and V002 a reveal still to be recorded; both have to start false. Only
  // some of the 61 bindings are spelled out, so renaming one of the others does not show here. The
  // per-frame line fixes an order as well: the three animation nodes come before the three waits.
  ExpectLines(
      dump,
      {"nodes 88\n", "  CompareBoolNode x3: N070 N071 N072\n", "  CompareStringNode x1: N073\n",
       "  CopyTransformNode x4: N058 N059 N060 N061\n", "  FadeNode x2: N051 N052\n",
       "  FocusOnFaceNode x5: N004 N005 N006 N007 N008\n",
       "  LockFaceNode x6: N009 N010 N011 N012 N013 N014\n",
       "  MethodStepNode x10: M001 M002 M003 M004 M005 M006 M007 M008 M009 M010\n",
       "  PlaceInventoryItemNode x2: N062 N063\n", "  PlayAudioSourceOneShotNode x1: N066\n",
       "  PlaySavedAnimationNode x3: N046 N047 N048\n",
       "  SaveProgressAndCheckpointNode x8: N038 N039 N040 N041 N042 N043 N044 N045\n",
       "  SetBoolNode x3: N067 N068 N069\n", "  SetFloatNode x5: N074 N075 N076 N077 N078\n",
       "  SetHintAvailableNode x6: N032 N033 N034 N035 N036 N037\n",
       "  SetPuzzleStateNode x13: N019 N020 N021 N022 N023 N024 N025 N026 N027 N028 N029 N030 "
       "N031\n",
       "  ToggleComponentNode x2: N064 N065\n", "  ToggleGogglesNode x1: N057\n",
       "  ToggleVisibilityNode x4: N053 N054 N055 N056\n", "  TriggerCutsceneNode x2: N049 N050\n",
       "  UnlockFaceNode x4: N015 N016 N017 N018\n", "  WaitNode x3: N001 N002 N003\n",
       "bindings 61\n",
       "  O001 \"KIT_StoveBody\" kind GogglesReactiveBase events GogglesReactiveBase (Finished)\n",
       "  O002 \"KIT_StoveFlint\" kind PuzzleItemFlintMultiSpark events PuzzleItemSolvedEvent (On "
       "Solved, On Unsolved)\n",
       "  O010 \"KIT_StoveAshSlider\" kind PuzzleItemSlider events PuzzleItemSlider (Upper Limit "
       "Hit, Lower Limit Hit, Upper Limit Released, Lower Limit Released, On Solved, On "
       "UnSolved, LockedTouch)\n",
       "  O011 \"KIT_StoveHatch\" kind PuzzleItemFreeRotateBetweenPoints events "
       "PuzzleItemFreeRotateBetweenPoints (Hit Upper Limit, Hit Lower Limit, Left Upper Limit, "
       "Left Lower Limit, On Solved, On UnSolved, LockedTouch)\n",
       "  O012 \"KIT_StoveWoodSlot\" kind PuzzleItemReceiveInventory events "
       "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item Dropped "
       "Inactive)\n",
       "  O014 \"KIT_StoveKettlePickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "  O060 \"KIT_StoveChimney\"\n",
       "  O061 <script master> shared kind DebugCommandEventNode events DebugCommandEventNode (On "
       "Button Pressed)\n",
       "variables 7\n", "  V001 bool false\n", "  V002 bool false\n", "properties 2\n",
       "  P001 on O001\n", "  P002 on O001\n", "external output X001 \"External_1\"\n",
       "per frame: N046 N047 N048 N001* N002* N003*\n",
       "subscriptions: node events 38, scene events 45, shared events 1\n"});
  // Declaring and dumping the graph must log no error either; a failure prints the whole log.
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
