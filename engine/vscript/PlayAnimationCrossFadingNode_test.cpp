/*
 * Plays a clip through the adapter for 14 steps of 0.1 and records the events in order, once with
 * a Play Next time and once with 0. Comparing the whole list also catches an event raised twice.
 */
#include "engine/vscript/PlayAnimationCrossFadingNode.h"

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

class PlayAnimationCrossFadingNodeTest : public testing::AnimatedObjectTest {};

TEST_F(PlayAnimationCrossFadingNodeTest, RaisesPlayNextBeforeTheEndThenFinished) {
  struct Case {
    float play_next_time;
    int play_next_frame;  // -1: never
  };
  // Frame 8 fits a clip of length 1: 0.3 is left after frame 7, still above 0.25, and 0.2 after
  // frame 8.
  const Case cases[] = {{0.25f, 8}, {0.0f, -1}};
  const NodeAdapterBase& a = AdapterFor<PlayAnimationCrossFadingNode>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play_next_time);
    PlayAnimationCrossFadingNode node;
    std::vector<std::string> heard;
    int frame = 0;
    // Captures frame by reference, so each entry holds the frame at which the event was raised.
    node.PlayNext.Add(
        [&](Object*, const EventArgs&) { heard.push_back("next " + std::to_string(frame)); });
    node.Finished.Add([&](Object*, const EventArgs&) { heard.push_back("finished"); });
    ASSERT_TRUE(a.Call(node, "In",
                       {{"Target", VariantList{Variant(lid_)}},
                        {"Animation", "Open"},
                        {"Speed Factor", 0.0f},
                        {"Fade Length", 0.1f},
                        {"Play Next Time", c.play_next_time}}));
    EXPECT_EQ(animation_->GetState("Open")->Speed(), 1.0f) << "speed 0 plays at 1";
    for (frame = 1; frame <= 14; ++frame) {
      Step(1, 0.1f);
      // Advancing after the step lets the node's check see the time that step reached.
      a.Advance(node);
    }
    std::vector<std::string> expected;
    if (c.play_next_frame >= 0) expected.push_back("next " + std::to_string(c.play_next_frame));
    expected.push_back("finished");
    EXPECT_EQ(heard, expected);
    // Both cases share this Animation, so it is stopped before the next one.
    animation_->Stop();
  }
}

}  // namespace
}  // namespace engine
