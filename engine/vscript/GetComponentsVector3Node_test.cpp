/*
 * Drives the node through its adapter, by socket name, and checks the three parts it gives back.
 */
#include "engine/vscript/GetComponentsVector3Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

TEST(GetComponentsVector3NodeTest, SplitsItsVector) {
  const NodeAdapterBase& a = AdapterFor<GetComponentsVector3Node>();
  GetComponentsVector3Node node;
  ASSERT_TRUE(a.Call(node, "In", {{"Input Vector3", Vector3(1.5f, -2, 3)}}));
  EXPECT_EQ(a.ValueOf(node, "X"), Variant(1.5f));
  EXPECT_EQ(a.ValueOf(node, "Y"), Variant(-2.0f));
  EXPECT_EQ(a.ValueOf(node, "Z"), Variant(3.0f));
  // Text does not convert to a vector, so In stores the default Vector3() and the 1.5 of the first
  // call is gone.
  ASSERT_TRUE(a.Call(node, "In", {{"Input Vector3", "not a vector"}}));
  EXPECT_EQ(a.ValueOf(node, "X"), Variant(0.0f));
}

}  // namespace
}  // namespace engine
