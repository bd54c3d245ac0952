// The curiosity area graph's declaration against its shape: 120 nodes with the model and the
// globe nested at their places, 21 method and 4 property steps, 130 bindings of 71 names with
// the script master's two, 36 scene, 2 shared and 74 node-event subscriptions beside the two
// nested outputs, and its frame order.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/vscript/GraphTable.h"
#include "game/levels/curiosity/Curiosity.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"

namespace cindral::levels {
namespace {

using CuriosityStructureTest = testing::CuriosityGraphTest;

TEST_F(CuriosityStructureTest, TheNodesBindingsAndSubscriptionsOfTheAreaGraph) {
  Curiosity graph;
  const std::string dump = Structure(graph);
  // 120 nodes and the 25 method and property steps.
  ExpectLines(dump, {"nodes 145\n", "bindings 132\n", "variables 29\n", "nested 2\n",
                     "  G001 CUR_AnatomicalModel\n", "  G002 CUR_Globe\n",
                     // 74 node events and the two nested outputs.
                     "subscriptions: node events 76, scene events 36, shared events 2\n",
                     "per frame: G001 G002 Anim1 Anim2 Anim3 Anim4 Anim5 Anim6 Anim7 Anim8 Anim9 "
                     "Anim10 Anim11 Anim12 Anim13 Anim14 Anim15 Anim16 Anim17 Wait1* Wait2* "
                     "Wait3* Wait4* Wait5* Wait6* Wait7* Wait8*\n"});

  const engine::GraphTable& table = *graph.Table();
  std::map<std::string, int> kinds;
  for (const engine::GraphTable::Node& node : table.Nodes()) ++kinds[node.adapter->ClassName()];
  const std::map<std::string, int> expected = {
      {"AddIntNode", 3},           {"AnimateToPointWithinFaceNode", 3},
      {"CompareBoolNode", 8},      {"CompareGameObjectsNode", 1},
      {"CompareStringNode", 4},    {"FocusOnFaceNode", 6},
      {"GetBoolFromBlackboardNode", 1}, {"LockFaceNode", 5},
      {"LogNode", 2},              {"ManualSwitchNode", 3},
      {"MethodStepNode", 25},      {"PlaceInventoryItemNode", 4},
      {"PlaySavedAnimationNode", 17}, {"SaveProgressAndCheckpointNode", 9},
      {"ScreenFlashNode", 1},      {"SendCrossSceneEventNode", 1},
      {"SetBoolNode", 9},          {"SetHintAvailableNode", 4},
      {"SetPuzzleStateNode", 13},  {"ToggleGogglesNode", 4},
      {"ToggleVisibilityNode", 4}, {"TriggerCutsceneNode", 4},
      {"UnlockFaceNode", 6},       {"WaitNode", 8}};
  EXPECT_EQ(kinds, expected);

  // The model nested first, then the two log nodes, then the globe.
  ASSERT_EQ(table.NestedGraphs().size(), 2u);
  EXPECT_EQ(table.NestedGraphs()[0].graph, &graph.Model());
  EXPECT_EQ(table.NestedGraphs()[1].graph, &graph.Globe());
  ASSERT_GE(table.Nodes().size(), 2u);
  EXPECT_EQ(table.Nodes()[0].label, "Log1");
  EXPECT_EQ(table.Nodes()[1].label, "Log2");

  // 130 scene bindings of 71 names; 15 of them heard.
  std::set<std::string> names;
  int scene = 0, heard = 0;
  for (const engine::GraphTable::Binding& binding : table.Bindings()) {
    if (binding.shared) continue;
    ++scene;
    names.insert(binding.object->BindingName());
    if (binding.events != nullptr) ++heard;
  }
  EXPECT_EQ(scene, 130);
  EXPECT_EQ(names.size(), 71u);
  EXPECT_EQ(heard, 15);

  // The four exposed bools, in the component's order.
  std::vector<std::string> exposed;
  for (const engine::GraphTable::Variable& variable : table.Variables())
    if (!variable.exposed.empty()) exposed.push_back(variable.exposed);
  EXPECT_EQ(exposed, (std::vector<std::string>{"mechanismInEvenPose", "ringWatchEnabled",
                                               "entryHintsGiven", "setUpDone"}));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
