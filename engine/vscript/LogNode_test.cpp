/*
 * Drives the node by name through its adapter and compares the exact information lines for no
 * target, for live, null and destroyed objects, and for plain values.
 */
#include "engine/vscript/LogNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class LogNodeTest : public testing::EngineTest {};

TEST_F(LogNodeTest, WritesOneLinePerTargetOrOneWithout) {
  MakeScene();
  GameObject* bell = GameObject::Create("Bell");
  GameObject* gone = GameObject::Create("Gone");
  // Destroyed before the cases are built, so the third case passes an object that is already gone.
  DestroyImmediate(gone);
  struct Case {
    VariantList targets;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{}, {"<<  >>"}},
      {{Variant(bell)}, {"<< Bell >>"}},
      {{Variant(bell), Variant(static_cast<Object*>(nullptr)), Variant(gone)},
       {"<< Bell >>", "<< (none) >>", "<< (none) >>"}},
      {{Variant(3), Variant("text")}, {"<< 3 >>", "<< text >>"}},
  };
  const NodeAdapterBase& a = AdapterFor<LogNode>();
  LogNode node;
  for (const Case& c : cases) {
    // Messages is compared as a whole, so lines left from the previous case would fail the next
    // one.
    Logged().Clear();
    ASSERT_TRUE(a.Call(node, "In", {{"Prefix", "<< "}, {"Target", c.targets}, {"Postfix", " >>"}}));
    EXPECT_EQ(Logged().Messages(LogLevel::kInfo), c.lines);
    EXPECT_TRUE(a.Flag(node, "Out"));
  }
}

}  // namespace
}  // namespace engine
