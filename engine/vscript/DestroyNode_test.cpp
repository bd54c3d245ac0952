#include "engine/vscript/DestroyNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class DestroyNodeTest : public testing::EngineTest {};

TEST_F(DestroyNodeTest, DestroysItsTargetsWhenItsDelayRunsOut) {
  MakeScene();
  struct Case {
    float delay;
    int updates_alive;  // updates after which the targets still exist
  };
  const Case cases[] = {{0.0f, 0}, {0.05f, 2}};
  const NodeAdapterBase& a = AdapterFor<DestroyNode>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    DestroyNode node;
    Ref<GameObject> box = GameObject::Create("Box");
    Ref<GameObject> lid = GameObject::Create("Lid");
    ASSERT_TRUE(a.Call(
        node, "In",
        {{"Target", VariantList{Variant(box.Get()), Variant(lid.Get())}}, {"Delay", c.delay}}));
    EXPECT_EQ(a.FrameKind(), NodeFrameKind::kDriven);
    for (int i = 0; i < c.updates_alive; ++i) {
      EXPECT_TRUE(a.Advance(node));
      EXPECT_FALSE(a.Flag(node, "Destroyed"));
      Step();
    }
    EXPECT_TRUE(a.Advance(node));
    EXPECT_TRUE(a.Flag(node, "Destroyed"));
    Step();  // destruction takes effect at the end of the frame
    EXPECT_EQ(box.Get(), nullptr);
    EXPECT_EQ(lid.Get(), nullptr);
    EXPECT_FALSE(a.Advance(node)) << "done";
  }
}

}  // namespace
}  // namespace engine
