// The fountain's graph: what it is made of, the names it binds and what it hears.
#include "game/levels/garden/GAR_Fountain.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/levels/garden/GardenData.h"
#include "game/levels/garden/GardenTestSupport.h"

namespace cindral::levels {
namespace {

using FountainStructureTest = testing::GardenGraphTest;

TEST_F(FountainStructureTest, ThirtyTwoNodesTwelveCallsFiveDelaysAndTheFramesOrder) {
  GAR_Fountain graph;
  graph.OnAwake();
  const std::string dump = graph.DescribeStructure();
  for (const char* line : {
           "nodes 44\n",
           "  FocusOnFaceNode x4: N003 N007 N009 N022\n",
           "  LockFaceNode x3: N013 N020 N032\n",
           "  LogNode x1: N001\n",
           "  MethodStepNode x12: M001 M002 M003 M004 M005 M006 P001 P002 P003 P004 P005 P006\n",
           "  PlaceInventoryItemNode x1: N002\n",
           "  PlaySavedAnimationNode x3: N005 N018 N031\n",
           "  SaveProgressAndCheckpointNode x3: N024 N025 N027\n",
           "  SaveProgressNode x1: N026\n",
           "  SetHintAvailableNode x1: N028\n",
           "  SetPathSliderPointUseableNode x1: N016\n",
           "  SetPuzzleStateNode x5: N012 N015 N017 N023 N029\n",
           "  ToggleVisibilityNode x2: N010 N011\n",
           "  UnlockFaceNode x2: N014 N021\n",
           "  WaitNode x5: N004 N006 N008 N019 N030\n",
           "bindings 63\n",
           "variables 1\n  V001 string \n",
           "external output X001 \"External_1\"\n",
           "per frame: N005 N018 N031 N004* N006* N008* N019* N030*\n",
           // Four camera moves, three clips, two visibility nodes' three events each, and the
           // placement's three results; the path puzzle's and the second item's solve and
           // unsolve, the receiver's three drops, the pickup's four, each piece's three touches.
           "subscriptions: node events 16, scene events 29, shared events 0\n",
       })
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;

  // Thirty-nine names; the path puzzle's in eight variables, the controller's in four.
  std::map<std::string, int> variables_of;
  for (const engine::GraphTable::Binding& binding : graph.Table()->Bindings())
    ++variables_of[binding.object->BindingName()];
  EXPECT_EQ(variables_of.size(), 39u);
  for (int o = 1; o <= GAR_Fountain::kObjectCount; ++o)
    EXPECT_EQ(variables_of[GAR_Fountain::ObjectName(o)], GAR_Fountain::VariableCount(o)) << o;
  EXPECT_EQ(variables_of["GAR_FountainPath"], 8);
  EXPECT_EQ(variables_of[garden::kControllerObject], 4);
  // The receiver is the back wall's hint target.
  EXPECT_STREQ(GAR_Fountain::ObjectName(5), garden::kFountainReceiver);
  // Pieces 32 and 33 have their own steps, as the others do.
  for (int p = 1; p <= 6; ++p)
    EXPECT_NE(dump.find("O0" + std::to_string(GAR_Fountain::PieceOfStep(p)) + "_1 \""),
              std::string::npos);
  EXPECT_EQ(GAR_Fountain::PieceOfStep(3), 33);
  EXPECT_EQ(GAR_Fountain::PieceOfStep(4), 32);
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
