/*
 * Checks the queue from injection to delivery with a single batch of six events, then polls again
 * to see that nothing is delivered twice.
 */
#include "engine/input/QueuedInputBackend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(QueuedInputBackendTest, DeliversWhatWasQueuedAtTheNextPollOnly) {
  QueuedInputBackend backend;
  backend.TouchDown(1, 10, 20);
  backend.TouchMove(1, 30, 40);
  backend.TouchUp(1);
  backend.TouchDown(2, 5, 5);
  backend.TouchCancel(2);
  backend.MouseDown(0);
  EXPECT_EQ(backend.PendingCount(), 6u);

  InputEventQueue out;
  backend.Poll(0.0, 0, out);
  ASSERT_EQ(out.Size(), 6u);
  EXPECT_EQ(backend.PendingCount(), 0u);
  // Up and cancel land where their finger last was.
  EXPECT_EQ(out.Events()[2].type, InputEventType::kTouchUp);
  // Finger 1 went down at (10, 20) and moved to (30, 40), so its release reports the move's
  // position.
  EXPECT_EQ(out.Events()[2].position, Vector2(30, 40));
  EXPECT_EQ(out.Events()[4].type, InputEventType::kTouchCancel);
  EXPECT_EQ(out.Events()[4].position, Vector2(5, 5));

  // Polling does not empty `out`, so without this the six earlier events would fail the check
  // below.
  out.Clear();
  backend.Poll(0.1, 1, out);
  EXPECT_TRUE(out.Empty());
}

}  // namespace
}  // namespace engine
