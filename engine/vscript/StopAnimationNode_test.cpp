/*
 * Calls the node through its adapter, as a graph would, and checks which of two clips still play.
 */
#include "engine/vscript/StopAnimationNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/AnimatedObjectTest.h"

namespace engine {
namespace {

class StopAnimationNodeTest : public testing::AnimatedObjectTest {};

TEST_F(StopAnimationNodeTest, StopsTheNamedClipOrAll) {
  struct Case {
    const char* name;
    bool open_plays, shake_plays;
  };
  // "Nothing" names neither clip, so both go on playing; the empty name stops both.
  const Case cases[] = {{"Open", false, true}, {"", false, false}, {"Nothing", true, true}};
  const NodeAdapterBase& a = AdapterFor<StopAnimationNode>();
  StopAnimationNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both clips are started again for each case, since the case before may have stopped them.
    // Blend adds "Shake" without ending "Open".
    animation_->Play("Open");
    animation_->Blend("Shake", 1.0f, 0.0f);
    ASSERT_TRUE(
        a.Call(node, "In", {{"Target", VariantList{Variant(lid_)}}, {"Animation Name", c.name}}));
    EXPECT_EQ(animation_->IsPlaying("Open"), c.open_plays);
    EXPECT_EQ(animation_->IsPlaying("Shake"), c.shake_plays);
  }
}

}  // namespace
}  // namespace engine
