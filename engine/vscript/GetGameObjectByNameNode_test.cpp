/*
 * Runs the node through its adapter on a name that exists, one that does not and an empty one, and
 * checks that both flags agree with the object given.
 */
#include "engine/vscript/GetGameObjectByNameNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class GetGameObjectByNameNodeTest : public testing::EngineTest {};

TEST_F(GetGameObjectByNameNodeTest, FindsByNameOrGivesNone) {
  MakeScene();
  GameObject* drawer = GameObject::Create("Drawer");
  struct Case {
    const char* name;
    GameObject* expected;
  };
  const Case cases[] = {{"Drawer", drawer}, {"Nothing", nullptr}, {"", nullptr}};
  const NodeAdapterBase& a = AdapterFor<GetGameObjectByNameNode>();
  GetGameObjectByNameNode node;
  // The hit comes first on a shared node, so the later misses also show that In replaces the found
  // drawer with none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(a.Call(node, "In", {{"Name", c.name}}));
    EXPECT_EQ(a.ValueOf(node, "GameObject").AsObject(), c.expected);
    EXPECT_EQ(a.Flag(node, "Found"), c.expected != nullptr);
    EXPECT_EQ(a.Flag(node, "Not Found"), c.expected == nullptr);
  }
}

}  // namespace
}  // namespace engine
