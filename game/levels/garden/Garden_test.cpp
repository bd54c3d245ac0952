// The garden's area graph: what it is made of, its four nested graphs at their places, the
// hook-up order of its names, its frame order and what it hears.
#include "game/levels/garden/Garden.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/levels/garden/GAR_FinalItem.h"
#include "game/levels/garden/GardenTestSupport.h"

namespace cindral::levels {
namespace {

using GardenStructureTest = testing::GardenGraphTest;

TEST_F(GardenStructureTest, TwentyOneNodesFourNestedGraphsTenNamesInFourteenVariables) {
  Garden graph;
  graph.OnAwake();
  const std::string dump = graph.DescribeStructure();
  for (const char* line : {
           "nodes 24\n",
           "  FocusOnFaceNode x1: N006\n",
           "  LockFaceNode x1: N009\n",
           "  LogNode x4: N001 N002 N010 N012\n",
           "  MethodStepNode x3: M001 M002 M003\n",
           "  PlaySavedAnimationNode x1: N004\n",
           "  SaveProgressAndCheckpointNode x3: N013 N014 N015\n",
           "  SendCrossSceneEventNode x1: N017\n",
           "  SetHintAvailableNode x3: N011 N020 N021\n",
           "  SetPuzzleStateNode x3: N003 N007 N016\n",
           "  ToggleGogglesNode x1: N018\n",
           "  TriggerCutsceneNode x1: N019\n",
           "  UnlockFaceNode x1: N008\n",
           "  WaitNode x1: N005\n",
           "bindings 14\n",
           "variables 0\n",
           "nested 4\n  G001 GAR_Fountain\n  G002 GAR_Columns\n  G003 GAR_ScryingBowl\n"
           "  G004 GAR_BackWall\n",
           "per frame: G001 G002 N004 G003 G004 N005*\n",
           // The four external outputs and N4, N6 and N19's Finished; the lock's three events
           // and three pickups' four each.
           "subscriptions: node events 7, scene events 15, shared events 0\n",
       })
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;

  // Hook-up order of the variables by object.
  std::vector<int> order;
  std::set<std::string> names;
  for (const engine::GraphTable::Binding& binding : graph.Table()->Bindings()) {
    order.push_back(std::stoi(binding.label.substr(1, 3)));
    names.insert(binding.object->BindingName());
    EXPECT_EQ(binding.object->BindingName(), Garden::ObjectName(order.back())) << binding.label;
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 3, 5, 5, 3, 6, 7, 8, 9, 10, 8}));
  EXPECT_EQ(names.size(), 10u);
  // One object per shared name: the reward is the bowl's and the item the final-item graph
  // takes; the final item's hint scene is the lock hint's.
  EXPECT_STREQ(Garden::ObjectName(7), GAR_ScryingBowl::ObjectName(5));
  EXPECT_STREQ(Garden::ObjectName(7), GAR_FinalItem::kRemovedItem);
  EXPECT_STREQ(Garden::kLockHintScene, GAR_FinalItem::kHintScene);
  EXPECT_STREQ(Garden::kSeedCheckpoint, Garden::ObjectName(6));
  // The nested graphs' own external outputs are the ones the host hears.
  for (engine::ScriptGraph* nested : std::vector<engine::ScriptGraph*>{
           &graph.fountain, &graph.columns, &graph.bowl, &graph.back_wall})
    EXPECT_EQ(nested->ExternalOutputEvent("External_1")->Count(), 1);
  graph.OnDestroy();
  for (engine::ScriptGraph* nested : std::vector<engine::ScriptGraph*>{
           &graph.fountain, &graph.columns, &graph.bowl, &graph.back_wall})
    EXPECT_EQ(nested->ExternalOutputEvent("External_1")->Count(), 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
