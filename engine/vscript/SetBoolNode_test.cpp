/*
 * Calls both inputs through the adapter and checks the target and the flags after each.
 */
#include "engine/vscript/SetBoolNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SetBoolNodeTest, WritesItsTargetAndSetsTheMatchingFlag) {
  struct Case {
    const char* input;
    bool target, set_true, set_false;
  };
  const Case cases[] = {{"Set True", true, true, false}, {"Set False", false, false, true}};
  const NodeAdapterBase& a = AdapterFor<SetBoolNode>();
  // One node serves both cases, so the second also proves that Set False clears the target and the
  // Set True flag left by the first.
  SetBoolNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    ASSERT_TRUE(a.Call(node, c.input));
    EXPECT_EQ(a.ValueOf(node, "Target"), Variant(c.target));
    EXPECT_TRUE(a.Flag(node, "Out"));
    EXPECT_EQ(a.Flag(node, "Set True"), c.set_true);
    EXPECT_EQ(a.Flag(node, "Set False"), c.set_false);
  }
}

}  // namespace
}  // namespace engine
