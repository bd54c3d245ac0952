// The eight blackboard nodes through a level graph: values of four types written, read,
// refused on a type mismatch, and back after a reload.
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"

#include <gtest/gtest.h>

#include "engine/vscript/NodeAdapter.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/scenefx/nodes/SceneFxNodesTestSupport.h"

namespace cindral {
namespace {

class BlackboardNodesTest : public testing::SceneFxNodesTest {
 protected:
  // One variable of each type under the same object name; ExpectAll must be kept in step with
  // these values.
  void WriteAll() {
    Graph().set_bool.In("Safe", "Open", true);
    Graph().set_float.In("Safe", "Dial", 2.5f);
    Graph().set_int.In("Safe", "Turns", 3);
    Graph().set_string.In("Safe", "Code", "1912");
  }
  // True, False and Value report what the last In call read, so In has to come first.
  void ExpectAll() {
    EXPECT_TRUE(Graph().get_bool.In("Safe", "Open"));
    EXPECT_TRUE(Graph().get_bool.True());
    EXPECT_FALSE(Graph().get_bool.False());
    EXPECT_FLOAT_EQ(Graph().get_float.In("Safe", "Dial"), 2.5f);
    // The default of -1 differs from the stored 3, so a missing variable cannot pass for a found
    // one.
    EXPECT_EQ(Graph().get_int.In("Safe", "Turns", -1), 3);
    EXPECT_EQ(Graph().get_string.In("Safe", "Code"), "1912");
    EXPECT_EQ(Graph().get_string.Value(), "1912");
  }
};

TEST_F(BlackboardNodesTest, FourTypesAreWrittenReadAndBackAfterAReload) {
  WriteAll();
  ExpectAll();
  // Taken before Restart, while the written values still exist.
  std::string saved = SavedGameScene();
  Restart();
  // SetUp does not run again after Restart, so the scene and the graph are rebuilt here.
  MakeGameScene();
  MakeGraph();
  // Shows that the new world starts without the values, so the ExpectAll below can only pass
  // through the loaded save.
  EXPECT_EQ(Graph().get_int.In("Safe", "Turns", -1), -1) << "a fresh world knows nothing";
  LoadGameScene(saved);
  ExpectAll();
}

TEST_F(BlackboardNodesTest, MissingVariablesReadTheirDefaultsSilently) {
  // Drops whatever the setup logged, so the counts at the end cover these reads alone.
  Logged().Clear();
  EXPECT_FALSE(Graph().get_bool.In("Nobody", "Open"));
  EXPECT_FALSE(Graph().get_bool.True());
  EXPECT_TRUE(Graph().get_bool.False());
  EXPECT_FLOAT_EQ(Graph().get_float.In("Nobody", "Dial"), 0.0f);
  // The int node takes its default from the caller; the other three fall back to false, 0 and an
  // empty string.
  EXPECT_EQ(Graph().get_int.In("Nobody", "Turns", 7), 7);
  EXPECT_EQ(Graph().get_string.In("Nobody", "Code"), "");
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 0) << Logged().Dump();
}

TEST_F(BlackboardNodesTest, AnIntWrittenOverAFloatKeepsTheFloatAndReadsAsTheDefault) {
  Graph().set_float.In("Safe", "Dial", 2.5f);
  Logged().Clear();
  // The refused write logs the first error and leaves 2.5 in place. Reading Dial as a float is
  // fine, while reading it as an int gives the default -1 and logs the second error.
  Graph().set_int.In("Safe", "Dial", 4);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  EXPECT_FLOAT_EQ(Graph().get_float.In("Safe", "Dial"), 2.5f);
  EXPECT_EQ(Graph().get_int.In("Safe", "Dial", -1), -1);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 2) << "the mismatched read is logged";
}

TEST_F(BlackboardNodesTest, TheAdaptersCarryTheLabelsAndTheReadValue) {
  const engine::NodeAdapterBase& adapter = engine::AdapterFor<GetIntFromBlackboardNode>();
  EXPECT_EQ(adapter.FriendlyName(), "Get Int From Blackboard");
  Graph().set_int.In("Safe", "Turns", 5);
  // This node is outside the graph but reads the same blackboard, so it finds the 5 written
  // through the graph's node.
  GetIntFromBlackboardNode node;
  ASSERT_TRUE(adapter.Call(node, "In",
                           {{"Object Name Reference", std::string("Safe")},
                            {"Variable Name", std::string("Turns")},
                            {"Default Value", 0}}));
  // 5 and not the default 0 shows that the socket labels carried both names to In.
  EXPECT_EQ(adapter.ValueOf(node, "Value").AsInt(), 5);
  EXPECT_TRUE(adapter.Flag(node, "Out"));
}

}  // namespace
}  // namespace cindral
