/*
 * Runs a table of texts and switches through one node and compares its target, covering case,
 * trimming and their combination.
 */
#include "engine/vscript/SetStringNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SetStringNodeTest, LowerCaseWinsThenTrims) {
  struct Case {
    const char* value;
    bool upper, lower, trim;
    const char* expected;
  };
  // With both case switches on, the result is lower case. Inner spaces survive trimming, tabs and
  // newlines at the ends count as white space, and blank or empty text ends up empty.
  const Case cases[] = {
      {"  Mixed Case ", false, false, false, "  Mixed Case "},
      {"  Mixed Case ", true, false, false, "  MIXED CASE "},
      {"  Mixed Case ", false, true, false, "  mixed case "},
      {"  Mixed Case ", true, true, false, "  mixed case "},
      {"\t Mixed Case \n", true, false, true, "MIXED CASE"},
      {"   ", false, false, true, ""},
      {"", true, true, true, ""},
  };
  const NodeAdapterBase& a = AdapterFor<SetStringNode>();
  SetStringNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(a.Call(node, "In",
                       {{"Value", c.value},
                        {"To Upper Case", c.upper},
                        {"To Lower Case", c.lower},
                        {"Trim Whitespace", c.trim}}));
    EXPECT_EQ(a.ValueOf(node, "Target"), Variant(c.expected));
  }
}

}  // namespace
}  // namespace engine
