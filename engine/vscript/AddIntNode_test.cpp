/*
 * Drives the node through its adapter by socket name, so the socket bindings are checked along
 * with the sum.
 */
#include "engine/vscript/AddIntNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(AddIntNodeTest, AddsAsIntegersAndAsAFloat) {
  struct Case {
    int a, b, sum;
  };
  // The last sum is the lowest int, written as a subtraction because the literal 2147483648 does
  // not fit an int.
  const Case cases[] = {{2, 3, 5}, {-7, 4, -3}, {0, 0, 0}, {2147483647, 1, -2147483647 - 1}};
  const NodeAdapterBase& a = AdapterFor<AddIntNode>();
  AddIntNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    ASSERT_TRUE(a.Call(node, "In", {{"A", c.a}, {"B", c.b}}));
    EXPECT_EQ(a.ValueOf(node, "Result"), Variant(c.sum));
    EXPECT_EQ(a.ValueOf(node, "Float Result"), Variant(static_cast<float>(c.sum)));
  }
}

}  // namespace
}  // namespace engine
