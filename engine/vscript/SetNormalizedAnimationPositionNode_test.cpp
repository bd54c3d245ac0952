/*
 * Sets a clip's position through the adapter and reads it back from the animation state, counting
 * the raised events on the way. The animated object and its clip come from the shared fixture.
 */
#include "engine/vscript/SetNormalizedAnimationPositionNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/AnimatedObjectTest.h"

namespace engine {
namespace {

class SetNormalizedAnimationPositionNodeTest : public testing::AnimatedObjectTest {};

TEST_F(SetNormalizedAnimationPositionNodeTest, ClampsSetsTheTimeAndRaisesItsEvent) {
  const NodeAdapterBase& a = AdapterFor<SetNormalizedAnimationPositionNode>();
  SetNormalizedAnimationPositionNode node;
  int raised = 0;
  // The handler holds a reference to the local counter, which is declared after the node but
  // outlives every call made here.
  node.Out.Add([&](Object*, const EventArgs&) { ++raised; });
  struct Case {
    float position, expected;
  };
  // One value inside the range passes through; 1.5 is cut to 1 and -2 is raised to 0.
  const Case cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-2.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ASSERT_TRUE(a.Call(node, "In",
                       {{"Target", VariantList{Variant(lid_)}},
                        {"Animation", "Open"},
                        {"Normalized Position", c.position}}));
    EXPECT_FLOAT_EQ(animation_->GetState("Open")->NormalizedTime(), c.expected);
  }
  // Three calls with one target each give three events, so clamped positions raise it too.
  EXPECT_EQ(raised, 3);
}

}  // namespace
}  // namespace engine
