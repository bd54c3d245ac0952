/*
 * Runs the list node through its adapter over a table of lists and indexes, comparing the
 * resulting list and the number of warnings. Lists of game objects and of transforms go through
 * the same node object, which shows that the element type does not matter.
 */
#include "engine/vscript/ReplaceValueAtIndexNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ReplaceValueAtIndexNodeTest : public testing::EngineTest {};

TEST_F(ReplaceValueAtIndexNodeTest, ReplacesOnlyInsideTheListAndWarnsOnANegativeIndex) {
  MakeScene();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* c = GameObject::Create("C");
  // Transforms and objects alike.
  const VariantList objects{Variant(a), Variant(b)};
  const VariantList transforms{Variant(a->GetTransform()), Variant(b->GetTransform())};
  struct Case {
    const char* name;
    VariantList list;
    int index;
    Variant value;
    VariantList expected;
    int warnings;
  };
  // The lists have two entries, so index 1 is the last valid one and index 2 the first outside.
  // Only the negative index expects a warning; for the empty list even index 0 is outside.
  const Case cases[] = {
      {"first", objects, 0, Variant(c), {Variant(c), Variant(b)}, 0},
      {"last", objects, 1, Variant(c), {Variant(a), Variant(c)}, 0},
      {"past the end", objects, 2, Variant(c), objects, 0},
      {"negative", objects, -1, Variant(c), objects, 1},
      {"transform",
       transforms,
       1,
       Variant(c->GetTransform()),
       {Variant(a->GetTransform()), Variant(c->GetTransform())},
       0},
      {"empty", {}, 0, Variant(c), {}, 0},
  };
  const NodeAdapterBase& adapter = AdapterFor<ReplaceValueAtIndexNode>();
  // The node is shared by all cases, so each call must replace the list left by the one before.
  ReplaceValueAtIndexNode node;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Cleared for each case, because the warning count below is for that case alone.
    Logged().Clear();
    ASSERT_TRUE(adapter.Call(
        node, "In", {{"Target List", k.list}, {"Index", k.index}, {"New Value", k.value}}));
    EXPECT_EQ(adapter.ValueOf(node, "Modified List"), Variant(k.expected));
    EXPECT_EQ(Logged().Count(LogLevel::kWarning), k.warnings);
  }
}

}  // namespace
}  // namespace engine
