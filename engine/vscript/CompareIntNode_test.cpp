/*
 * Checks the six outputs against the C++ operators on the same integers, through the adapter.
 */
#include "engine/vscript/CompareIntNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(CompareIntNodeTest, SetsEveryRelationThatHolds) {
  struct Case {
    int a, b;
  };
  // The rows give less, equal and greater. The -5 against 5 row needs a signed comparison, since
  // an unsigned one would make -5 the larger.
  const Case cases[] = {{1, 2}, {2, 2}, {3, 2}, {-5, 5}};
  const NodeAdapterBase& a = AdapterFor<CompareIntNode>();
  CompareIntNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    ASSERT_TRUE(a.Call(node, "In", {{"A", c.a}, {"B", c.b}}));
    EXPECT_EQ(a.Flag(node, "Greater"), c.a > c.b);
    EXPECT_EQ(a.Flag(node, "Greater or Equal"), c.a >= c.b);
    EXPECT_EQ(a.Flag(node, "Equal"), c.a == c.b);
    EXPECT_EQ(a.Flag(node, "Not Equal"), c.a != c.b);
    EXPECT_EQ(a.Flag(node, "Less or Equal"), c.a <= c.b);
    EXPECT_EQ(a.Flag(node, "Less"), c.a < c.b);
  }
  // Aliases must not add to the six outputs.
  EXPECT_EQ(a.Outputs().size(), 6u);
}

}  // namespace
}  // namespace engine
