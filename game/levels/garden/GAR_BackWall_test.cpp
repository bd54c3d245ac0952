// The back wall's graph: what it is made of, the names it binds and what it hears.
#include "game/levels/garden/GAR_BackWall.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/levels/garden/GAR_Columns.h"
#include "game/levels/garden/GAR_Fountain.h"
#include "game/levels/garden/GardenData.h"
#include "game/levels/garden/GardenTestSupport.h"

namespace cindral::levels {
namespace {

using BackWallStructureTest = testing::GardenGraphTest;

TEST_F(BackWallStructureTest, FiftyThreeNodesSevenCallsFourDelaysAndTenPlayersInTheirOrder) {
  GAR_BackWall graph;
  graph.OnAwake();
  const std::string dump = graph.DescribeStructure();
  for (const char* line : {
           "nodes 60\n",
           "  CompareBoolNode x1: N046\n",
           "  CompareStringNode x3: N003 N007 N043\n",
           "  FocusOnFaceNode x1: N014\n",
           "  GetBoolFromBlackboardNode x1: N025\n",
           "  LockFaceNode x4: N019 N020 N028 N035\n",
           "  LogNode x1: N015\n",
           "  LogicalAndNode x1: N047\n",
           "  MethodStepNode x7: M001 M002 M003 M004 M005 M006 P001\n",
           "  ParticlesNode x2: N022 N027\n",
           "  PlaceInventoryItemNode x1: N011\n",
           "  PlayAudioEventSourceNode x2: N006 N021\n",
           "  PlaySavedAnimationNode x8: N002 N004 N009 N029 N031 N032 N041 N042\n",
           "  SaveProgressAndCheckpointNode x3: N036 N037 N039\n",
           "  SaveProgressNode x1: N038\n",
           "  SetBoolNode x6: N048 N049 N050 N051 N052 N053\n",
           "  SetHintAvailableNode x2: N016 N018\n",
           "  SetPuzzleStateNode x3: N008 N010 N024\n",
           "  StopAudioEventSourceNode x1: N026\n",
           "  ToggleVisibilityNode x4: N012 N013 N017 N040\n",
           "  TriggerCutsceneNode x2: N030 N034\n",
           "  UnlockFaceNode x2: N001 N023\n",
           "  WaitNode x4: N005 N033 N044 N045\n",
           "  E001 \"CindralController\" shared kind SubLevelLoadedEvent events SubLevelLoadedEvent "
           "(On Level Loaded, On Level Unloaded)\n",
           "  D001 <script master> shared kind DebugCommandEventNode events DebugCommandEventNode "
           "(On Button Pressed)\n",
           "  D002 <script master> shared",
           "variables 10\n",
           "  V005 string KIT_WaterPit\n  V006 string Diverted\n",
           "external output X001 \"External_1\"\n",
           "per frame: N002 N004 N006 N009 N021 N029 N031 N032 N041 N042 N005* N033* N044* "
           "N045*\n",
           // Thirteen players and moves with Finished, four visibility nodes' three events and
           // the placement's three results; the puzzle's solve and unsolve, two pickups' four
           // and the receiver's three drops; the area's two events and the two command
           // listeners.
           "subscriptions: node events 28, scene events 13, shared events 4\n",
       })
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;

  std::set<std::string> names;
  for (const engine::GraphTable::Binding& binding : graph.Table()->Bindings())
    if (!binding.object->BindingName().empty()) names.insert(binding.object->BindingName());
  EXPECT_EQ(names.size(), 30u);
  for (int o = 1; o <= GAR_BackWall::kObjectCount; ++o)
    EXPECT_EQ(names.count(GAR_BackWall::ObjectName(o)), 1u) << o;
  // One object per shared name: the columns' clip holder and first item, the fountain's
  // receiver.
  EXPECT_STREQ(GAR_BackWall::ObjectName(13), GAR_Columns::ObjectName(11));
  EXPECT_STREQ(GAR_BackWall::ObjectName(25), GAR_Columns::ObjectName(4));
  EXPECT_STREQ(GAR_BackWall::ObjectName(26), GAR_Fountain::ObjectName(5));
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
