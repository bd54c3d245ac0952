/*
 * Checks the six outputs against the C++ operators on the same floats, through the adapter.
 */
#include "engine/vscript/CompareFloatNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(CompareFloatNodeTest, SetsEveryRelationThatHolds) {
  struct Case {
    float a, b;
  };
  // The rows cover less, equal and greater. Negative and positive zero compare equal, so Equal and
  // both "or Equal" outputs must be set there.
  const Case cases[] = {{1.5f, 2.0f}, {2.0f, 2.0f}, {3.0f, 2.0f}, {-0.0f, 0.0f}};
  const NodeAdapterBase& a = AdapterFor<CompareFloatNode>();
  CompareFloatNode node;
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
  // The aliases, such as "==" for "Equal", must not count as outputs.
  EXPECT_EQ(a.Outputs().size(), 6u);
}

}  // namespace
}  // namespace engine
