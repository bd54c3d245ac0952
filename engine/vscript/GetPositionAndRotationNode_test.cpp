/*
 * Places a child under a moved parent so that its world and local positions differ, then reads
 * Position through the adapter for each space and for no target.
 */
#include "engine/vscript/GetPositionAndRotationNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class GetPositionAndRotationNodeTest : public testing::EngineTest {};

TEST_F(GetPositionAndRotationNodeTest, GivesWorldOrLocalPlacement) {
  MakeScene();
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform()->SetPosition(Vector3(10, 0, 0));
  GameObject* child = GameObject::Create("Child", parent->GetTransform());
  // The parent is neither turned nor scaled, so the world position is the plain sum (10, 0, 0) +
  // (1, 2, 3) = (11, 2, 3).
  child->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
  struct Case {
    GameObject* target;
    bool local;
    Vector3 position;
  };
  const Case cases[] = {{child, false, Vector3(11, 2, 3)},
                        {child, true, Vector3(1, 2, 3)},
                        {nullptr, false, Vector3()}};
  const NodeAdapterBase& a = AdapterFor<GetPositionAndRotationNode>();
  GetPositionAndRotationNode node;
  // The null target comes last, on a node that still holds (1, 2, 3), so it also proves the reset.
  for (const Case& c : cases) {
    ASSERT_TRUE(a.Call(node, "In", {{"Target", Variant(c.target)}, {"Get Local", c.local}}));
    EXPECT_EQ(a.ValueOf(node, "Position"), Variant(c.position));
  }
}

}  // namespace
}  // namespace engine
