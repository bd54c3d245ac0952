// The globe graph's shape against its tables: nodes by class and in node order, their
// constants, and the external output.
#include "game/levels/curiosity/CUR_Globe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/vscript/GraphTable.h"
#include "game/levels/curiosity/CUR_GlobeData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"

namespace cindral::levels {
namespace {

class GlobeShapeTest : public testing::CuriosityGraphTest {
 protected:
  void SetUp() override {
    CuriosityGraphTest::SetUp();
    graph_ = std::make_unique<CUR_Globe>();
    graph_->OnAwake();  // resolves the declaration
    dump_ = graph_->DescribeStructure();
  }
  void TearDown() override {
    graph_->OnDestroy();
    graph_.reset();
    CuriosityGraphTest::TearDown();
  }
  void ExpectLine(const std::string& line) {
    EXPECT_NE(dump_.find(line), std::string::npos) << line << "\n" << dump_;
  }
  const engine::GraphTable::Node* NodeAt(const std::string& label) const {
    for (const engine::GraphTable::Node& node : graph_->Table()->Nodes())
      if (node.label == label) return &node;
    return nullptr;
  }
  engine::Variant Const(const std::string& label, const std::string& socket) const {
    const engine::GraphTable::Node* node = NodeAt(label);
    if (node == nullptr) return engine::Variant();
    int index = node->adapter->FindSocket(socket);
    return index >= 0 ? node->sockets.At(index) : engine::Variant();
  }

  std::unique_ptr<CUR_Globe> graph_;
  std::string dump_;
};

TEST_F(GlobeShapeTest, OneHundredFortyOneNodesOfTwentyOneClasses) {
  struct Row {
    const char* node_class;
    int count;
  };
  const Row rows[] = {
      {"CompareIntNode", 23},
      {"CompareFloatNode", 2},
      {"CompareStringNode", 1},
      {"LogNode", 1},
      {"GraphEventsNode", 1},
      {"ToggleComponentNode", 6},
      {"WaitNode", 8},
      {"FocusOnFaceNode", 5},
      {"PlaySavedAnimationNode", 14},
      {"SetPuzzleStateNode", 11},
      {"UnlockFaceNode", 8},
      {"LockFaceNode", 9},
      {"SaveProgressAndCheckpointNode", 9},
      {"CheckPathSliderBetweenPointsNode", 4},
      {"PlaceInventoryItemNode", 6},
      {"ToggleVisibilityNode", 14},
      {"ShowMessageNode", 3},
      {"ToggleGogglesNode", 3},
      {"TriggerCutsceneNode", 4},
      {"SetHintAvailableNode", 6},
      {"AddToInventoryNode", 3},
  };
  int nodes = 0;
  for (const Row& row : rows) {
    ExpectLine(engine::Str("  ", row.node_class, " x", row.count, ":"));
    nodes += row.count;
  }
  EXPECT_EQ(nodes, CUR_Globe::kNodeCount);
  ExpectLine(engine::Str("nodes ", CUR_Globe::kNodeCount, "\n"));
  ExpectLine("external output X001 \"External_1\"\n");
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Node order places each kind's numbers where the frame's table puts them; the constants follow
// the number within the kind.
TEST_F(GlobeShapeTest, NodesSitInNodeOrderWithTheirConstants) {
  struct Row {
    const char* label;
    const char* node_class;
    const char* socket;
    engine::Variant value;
  };
  const Row rows[] = {
      {"N001", "CompareIntNode", "B", 3},  // CompareInt 1
      {"N007", "LogNode", "Prefix", std::string()},
      {"N008", "CompareIntNode", "B", 3},   // CompareInt 7
      {"N012", "CompareIntNode", "B", 1},   // CompareInt 11: the unreached check
      {"N019", "CompareIntNode", "B", 1},   // CompareInt 18
      {"N020", "WaitNode", "Duration", 1.9f},
      {"N021", "FocusOnFaceNode", "Speed Factor", 0.1f},
      {"N022", "PlaySavedAnimationNode", "Animation", std::string(globe::kClips[0])},
      {"N032", "SaveProgressAndCheckpointNode", "Checkpoint Name",
       std::string(globe::kFirstOpeningPickup)},  // checkpoint 3 shares the pickup's name
      {"N035", "PlaceInventoryItemNode", "CorrectObject",
       std::string(globe::kFirstReceiverItem)},
      {"N059", "WaitNode", "Duration", 0.5f},  // Wait 2
      {"N071", "WaitNode", "Duration", 4.0f},  // Wait 3
      {"N091", "CompareStringNode", "B", std::string(globe::kFinaleCommand)},
      {"N102", "CompareFloatNode", "B", 140.0f},
      {"N118", "PlaySavedAnimationNode", "Speed Factor", 0.75f},  // the closing reveal
      {"N127", "CompareIntNode", "B", 7},                         // CompareInt 23
      {"N128", "PlaySavedAnimationNode", "Should Save", false},   // a solve effect
      {"N137", "GraphEventsNode", nullptr, engine::Variant()},
      {"N141", "PlaySavedAnimationNode", "Block Input While Playing", false},
  };
  for (const Row& row : rows) {
    const engine::GraphTable::Node* node = NodeAt(row.label);
    ASSERT_NE(node, nullptr) << row.label;
    EXPECT_EQ(node->adapter->ClassName(), row.node_class) << row.label;
    if (row.socket != nullptr) {
      EXPECT_EQ(Const(row.label, row.socket), row.value) << row.label;
    }
  }
}

}  // namespace
}  // namespace cindral::levels
