/*
 * Checks the distance through the adapter with B as a child of A, so that world and local
 * positions differ.
 */
#include "engine/vscript/GetDistanceNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class GetDistanceNodeTest : public testing::EngineTest {};

TEST_F(GetDistanceNodeTest, MeasuresWorldPositionsOrGivesZero) {
  MakeScene();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a->GetTransform());
  a->GetTransform()->SetPosition(Vector3(1, 0, 0));
  // Set after the parent has moved, since moving A later would carry B along. The world offset is
  // (3, 4, 0), so the distance is 5; the local positions (1, 0, 0) and (3, 4, 0) would give about
  // 4.47.
  b->GetTransform()->SetPosition(Vector3(4, 4, 0));
  struct Case {
    GameObject *a, *b;
    float distance;
  };
  const Case cases[] = {
      {a, b, 5.0f}, {b, a, 5.0f}, {a, a, 0.0f}, {a, nullptr, 0.0f}, {nullptr, nullptr, 0.0f}};
  const NodeAdapterBase& adapter = AdapterFor<GetDistanceNode>();
  GetDistanceNode node;
  for (const Case& c : cases) {
    ASSERT_TRUE(adapter.Call(node, "In", {{"A", Variant(c.a)}, {"B", Variant(c.b)}}));
    EXPECT_NEAR(adapter.ValueOf(node, "Distance").AsFloat(), c.distance, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
