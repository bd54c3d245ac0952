/*
 * Compares pairs of texts through the adapter and expects Same and Different to be opposites in
 * every row.
 */
#include "engine/vscript/CompareStringNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(CompareStringNodeTest, ComparesOrdinallyAndCaseSensitively) {
  // The inputs are Variants, not strings, so that a row can pass an unset value.
  struct Case {
    Variant a, b;
    bool same;
  };
  // A change of case or one trailing space is enough to make two texts different.
  const Case cases[] = {{"open", "open", true}, {"open", "Open", false},  {"", "", true},
                        {Variant(), "", true},  {"open ", "open", false}, {"\xc3\xa9", "e", false}};
  const NodeAdapterBase& a = AdapterFor<CompareStringNode>();
  CompareStringNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.ToString() + "|" + c.b.ToString());
    ASSERT_TRUE(a.Call(node, "In", {{"A", c.a}, {"B", c.b}}));
    EXPECT_EQ(a.Flag(node, "Same"), c.same);
    EXPECT_EQ(a.Flag(node, "Different"), !c.same);
  }
}

}  // namespace
}  // namespace engine
