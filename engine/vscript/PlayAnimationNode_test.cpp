/*
 * Drives the node through its socket adapter, as a graph does, on the fixture's animated object.
 * Each case starts a second clip, calls In by socket name, checks the speed and the fate of the
 * second clip, then alternates animation steps with node polls and counts how often Finished was
 * raised.
 */
#include "engine/vscript/PlayAnimationNode.h"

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

class PlayAnimationNodeTest : public testing::AnimatedObjectTest {};

TEST_F(PlayAnimationNodeTest, PlaysThroughItsSocketsAndFinishesOnce) {
  struct Case {
    float speed;
    bool stop_others;
    float speed_played;
    bool shake_plays;
  };
  // The second case gives speed 0 and expects 1, and keeps Shake playing; the third expects -2 to
  // reach the state with its sign, so the clip runs backwards.
  const Case cases[] = {
      {1.0f, true, 1.0f, false}, {0.0f, false, 1.0f, true}, {-2.0f, true, -2.0f, false}};
  const NodeAdapterBase& a = AdapterFor<PlayAnimationNode>();
  EXPECT_EQ(a.FrameKind(), NodeFrameKind::kPolled);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    PlayAnimationNode node;
    int finished = 0;
    node.Finished.Add([&](Object*, const EventArgs&) { ++finished; });
    animation_->Blend("Shake", 1.0f, 0.0f);
    ASSERT_TRUE(a.Call(node, "In",
                       {{"Target", VariantList{Variant(lid_)}},
                        {"Animation", "Open"},
                        {"Speed Factor", c.speed},
                        {"Stop Other Animation", c.stop_others}}));
    EXPECT_EQ(animation_->GetState("Open")->Speed(), c.speed_played);
    EXPECT_EQ(animation_->IsPlaying("Shake"), c.shake_plays);
    // Each round moves the animation first and polls the node after, so the poll sees the new
    // state. The count is read after all 15 rounds: a clip still running would give 0, a repeated
    // raise more than 1.
    for (int i = 0; i < 15; ++i) {
      Step(1, 0.1f);
      a.Advance(node);
    }
    EXPECT_EQ(finished, 1);
    // Shake is still playing after the second case, so everything is stopped before the next one.
    animation_->Stop();
  }
}

}  // namespace
}  // namespace engine
