/*
 * Sends both bool values through the adapter and checks the two outputs against them.
 */
#include "engine/vscript/CompareBoolNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(CompareBoolNodeTest, ExactlyOneOutputIsSet) {
  const NodeAdapterBase& a = AdapterFor<CompareBoolNode>();
  // One node serves both passes, so the second also shows that True is cleared again.
  CompareBoolNode node;
  for (bool value : {true, false}) {
    ASSERT_TRUE(a.Call(node, "In", {{"Bool", value}}));
    EXPECT_EQ(a.Flag(node, "True"), value);
    EXPECT_EQ(a.Flag(node, "False"), !value);
  }
}

}  // namespace
}  // namespace engine
