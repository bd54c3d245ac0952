/*
 * Runs a table of object pairs and comparison switches through the adapter, checking both outputs
 * and the number of warnings logged.
 */
#include "engine/vscript/CompareGameObjectsNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// EngineTest supplies the scene the objects are created in and the log that the warnings are
// counted from.
class CompareGameObjectsNodeTest : public testing::EngineTest {};

TEST_F(CompareGameObjectsNodeTest, ComparesIdentityOrTagAndName) {
  MakeScene();
  // a1 and a2 are separate objects with equal name and tag, while b shares only the tag. That lets
  // the rows tell identity, name and tag apart.
  GameObject* a1 = GameObject::Create("Key");
  a1->SetTag("Brass");
  GameObject* a2 = GameObject::Create("Key");
  a2->SetTag("Brass");
  GameObject* b = GameObject::Create("Lock");
  b->SetTag("Brass");
  struct Case {
    const char* name;
    GameObject *a, *b;
    bool by_tag, by_name, report;
    bool same;
    int warnings;
  };
  // "by tag and name" fails on the name alone, "Key" against "Lock". "by name, one none" is
  // different and logs one warning, for B.
  const Case cases[] = {
      {"same object", a1, a1, false, false, false, true, 0},
      {"two objects", a1, a2, false, false, false, false, 0},
      {"both none", nullptr, nullptr, false, false, true, true, 2},
      {"by name", a1, a2, false, true, false, true, 0},
      {"by tag", a1, b, true, false, false, true, 0},
      {"by tag and name", a1, b, true, true, false, false, 0},
      {"by name, one none", a1, nullptr, false, true, true, false, 1},
  };
  const NodeAdapterBase& adapter = AdapterFor<CompareGameObjectsNode>();
  CompareGameObjectsNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, or the two warnings from "both none" would be counted in the rows
    // after it.
    Logged().Clear();
    ASSERT_TRUE(adapter.Call(node, "In",
                             {{"A", Variant(c.a)},
                              {"B", Variant(c.b)},
                              {"Compare By Tag", c.by_tag},
                              {"Compare By Name", c.by_name},
                              {"Report Null", c.report}}));
    EXPECT_EQ(adapter.Flag(node, "Same"), c.same);
    EXPECT_EQ(adapter.Flag(node, "Different"), !c.same);
    EXPECT_EQ(Logged().Count(LogLevel::kWarning), c.warnings);
  }
}

}  // namespace
}  // namespace engine
