// The And and Or nodes side by side.
#include "game/nodes/LogicalAndNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/nodes/LogicalOrNode.h"

namespace cindral {
namespace {

// One input list with the results expected from And (all) and from Or (any).
struct LogicCase {
  std::vector<bool> bools;
  bool all;
  bool any;
};

TEST(LogicalNodesTest, AndAndOrOfAList) {
  // The empty list gives each node's starting value, so there the two differ without any input.
  const LogicCase cases[] = {
      {{}, true, false},
      {{true}, true, true},
      {{false}, false, false},
      {{true, false, true}, false, true},
      {{true, true, true}, true, true},
      {{false, false}, false, false},
  };
  for (const LogicCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bools));
    LogicalAndNode and_node;
    // In returns the node itself, hence the comparison of addresses.
    EXPECT_EQ(&and_node.In(c.bools), &and_node);
    EXPECT_EQ(and_node.Result(), c.all);
    EXPECT_EQ(and_node.NotResult(), !c.all);
    LogicalOrNode or_node;
    EXPECT_EQ(&or_node.In(c.bools), &or_node);
    EXPECT_EQ(or_node.Result(), c.any);
    EXPECT_EQ(or_node.NotResult(), !c.any);
  }
}

TEST(LogicalNodesTest, OnlyTheLastResultIsKept) {
  LogicalAndNode node;
  EXPECT_FALSE(node.Result());  // before the first input
  // Leaves false behind; the next In must start again from true, or {true, true} would also give
  // false.
  node.In({false});
  node.In({true, true});
  EXPECT_TRUE(node.Result());
}

}  // namespace
}  // namespace cindral
