/*
 * Parents two objects to a third and then frees them again, checking through the adapter that
 * their world positions hold both times.
 */
#include "engine/vscript/SetParentNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class SetParentNodeTest : public testing::EngineTest {};

TEST_F(SetParentNodeTest, ParentsEveryTargetKeepingItsWorldPlace) {
  MakeScene();
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->GetTransform()->SetPosition(Vector3(10, 0, 0));
  GameObject* cup = GameObject::Create("Cup");
  cup->GetTransform()->SetPosition(Vector3(1, 2, 3));
  GameObject* plate = GameObject::Create("Plate");
  const NodeAdapterBase& a = AdapterFor<SetParentNode>();
  SetParentNode node;
  // The null entry stands between two real targets to show that it is skipped without ending the
  // loop: Plate, which follows it, must still be parented.
  VariantList targets{Variant(cup), Variant(static_cast<Object*>(nullptr)), Variant(plate)};
  ASSERT_TRUE(a.Call(node, "In", {{"Target", targets}, {"Parent", Variant(shelf)}}));
  EXPECT_EQ(cup->Parent(), shelf);
  EXPECT_EQ(plate->Parent(), shelf);
  EXPECT_EQ(cup->GetTransform()->Position(), Vector3(1, 2, 3));
  // The local position makes up for the shelf's: world (1, 2, 3) less the shelf's (10, 0, 0) gives
  // (-9, 2, 3), as the shelf is neither turned nor scaled.
  EXPECT_EQ(cup->GetTransform()->LocalPosition(), Vector3(-9, 2, 3));
  // No parent: back to the root, still in place.
  ASSERT_TRUE(a.Call(node, "In", {{"Target", targets}}));
  EXPECT_EQ(cup->Parent(), nullptr);
  EXPECT_EQ(cup->GetTransform()->Position(), Vector3(1, 2, 3));
  EXPECT_TRUE(a.Flag(node, "Out"));
}

}  // namespace
}  // namespace engine
