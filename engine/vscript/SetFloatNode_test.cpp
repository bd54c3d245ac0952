/*
 * Sends several floats through one node and expects each back unchanged, with no clamping or
 * rounding, so exact comparison is right here.
 */
#include "engine/vscript/SetFloatNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SetFloatNodeTest, CopiesValueIntoItsTarget) {
  const NodeAdapterBase& a = AdapterFor<SetFloatNode>();
  SetFloatNode node;
  for (float value : {0.0f, -2.5f, 1e6f}) {
    ASSERT_TRUE(a.Call(node, "In", {{"Value", value}}));
    EXPECT_EQ(a.ValueOf(node, "Target"), Variant(value));
    EXPECT_TRUE(a.Flag(node, "Out"));
  }
}

}  // namespace
}  // namespace engine
