/*
 * Hooks a recorder to every output event, then calls In by name with numbers inside and outside
 * the range.
 */
#include "engine/vscript/ManualSwitchNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ManualSwitchNodeTest, RaisesTheNamedOutputOnlyInsideOneToSix) {
  const NodeAdapterBase& a = AdapterFor<ManualSwitchNode>();
  ManualSwitchNode node;
  std::vector<int> heard;
  // Events() follows the order of the Raises calls, so index 0 is Output 1, and i + 1 records the
  // output's own number.
  for (int i = 0; i < ManualSwitchNode::kOutputs; ++i) {
    a.Events()[static_cast<size_t>(i)].add(
        node, nullptr,
        [&heard, i](Object*, const std::vector<Variant>&) { heard.push_back(i + 1); });
  }
  struct Case {
    Variant output;
    std::vector<int> heard;
  };
  const Case cases[] = {{Variant(), {1}}, {1, {1}}, {6, {6}}, {3, {3}}, {0, {}}, {7, {}}, {-1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output.ToString());
    heard.clear();
    // A null case passes no socket value at all, so the declared default of 1 is what raises
    // Output 1.
    if (c.output.IsNull()) {
      ASSERT_TRUE(a.Call(node, "In"));
    } else {
      ASSERT_TRUE(a.Call(node, "In", {{"Output To Use", c.output}}));
    }
    EXPECT_EQ(heard, c.heard);
  }
}

}  // namespace
}  // namespace engine
